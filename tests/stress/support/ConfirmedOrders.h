#pragma once

#include "stress/support/ShownSums.h"

#include <QHash>

class Journey;

/// What the guest confirmed against what goes. An order is the one that the guest confirmed: it carries the sums that
/// the checkout form showed at the tap that confirmed it, Send or Repeat, however late it leaves and whatever the
/// guest's yes to a question in between found, and no pick-up time that had passed by then. A confirmation that sends
/// nothing, because an earlier order is still under way, is not lost: when that earlier order is accepted, the form
/// comes back with what it has left.
class ConfirmedOrders
{
public:
    /// The order whose refusal offers Repeat.
    void noteRefused(const QString &mUid);
    /// The guest has confirmed `mUid`, the order whose wait box the tap brought up.
    void noteConfirmation(const QString &mUid, const ConfirmingTap &tap);
    /// Fails the test where the order breaks it.
    void checkOrder(const QJsonObject &order);
    /// After each command: the pick-up time that the guest holds, and the time it was then.
    void notePickUp(const QString &time, const QDateTime &now);
    /// After each command of the guest's: one that changes the basket while the earlier order is out leaves nothing of
    /// a confirmation that sent nothing.
    void noteBasket(qint64 goods);
    /// The order has been accepted, and the guest told so in a message: it is not paid by card, which goes on to its
    /// payment instead.
    void noteAccepted(const QString &mUid);
    /// For a new launch of the app.
    void forgetUnsent();
    /// After the step, when the app has dealt with what it has.
    void check(Journey &journey);

    /// Orders compared with the tap that confirmed them, and of them those picked up at a time that the tap found
    /// passed or not.
    int compared() const { return m_compared; }
    /// The orders that went without a tap to compare them with.
    int uncompared() const { return m_uncompared; }
    int pickUpsTimed() const { return m_pickUpsTimed; }
    /// Confirmations that sent nothing, since an earlier order was under way, with sums of their own; and those of them
    /// that were there still when the earlier order was accepted.
    int waited() const { return m_waited; }
    int outlasted() const { return m_outlasted; }

private:
    QHash<QString, ConfirmingTap> m_confirmed;
    QString m_refused;
    /// The pick-up time chosen last, and the moment that it names.
    QString m_pickUp;
    QDateTime m_pickUpAt;
    /// The sums of the last confirmation that sent nothing, and the order under way that it waited for.
    ShownSums m_unsent;
    QString m_unsentAfter;
    bool m_acceptedBefore = false;
    /// Whether the form is to come back with what the earlier order has left, once the guest has closed the message.
    bool m_awaitsForm = false;
    int m_compared = 0;
    int m_uncompared = 0;
    int m_pickUpsTimed = 0;
    int m_waited = 0;
    int m_outlasted = 0;
};
