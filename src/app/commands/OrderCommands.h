#pragma once

#include "app/Area.h"
#include "app/commands/CommandHandler.h"
#include "tools/guest/OrderCheck.h"

#include <QJsonObject>

#include <optional>

class OrderFrame;

/// The commands that send the order, with the questions that the guest may have to answer first. The order is made
/// once, at the tap that confirms it; the questions speak of that order, and that order is the one that leaves.
class OrderCommands : Area
{
public:
    OrderCommands(const Context &context, CommandHandler &handler);

private:
    /// Whether sending also keeps the guest's entries in the guest's file: Send does, a repeat of a refused order
    /// doesn't.
    enum class Keeping { Entries, Nothing };

    /// What the guest has confirmed and has not gone yet.
    struct Confirmed {
        QJsonObject order; ///< The data of "CreateOrder".
        OrderCost cost; ///< The sums that it carries.
        OrderCheck::Verdict verdict = OrderCheck::Verdict::Send;
        Keeping keeping = Keeping::Entries;
    };

    OrderCheck checkNow() const;
    /// This order, made from what stands now, becomes the one that the guest has confirmed.
    void confirm(const QJsonObject &order, Keeping keeping);
    /// At a yes: whether the order as it would be made now is still the one confirmed, and nothing stops it. Where
    /// not, nothing goes, and the form comes back with the sums that stand now.
    bool stillConfirmed();
    void sendAnOrder();
    /// The repeat of a refused order.
    void repeatOrder();
    /// The checkout form as the current page, where it was not already.
    OrderFrame &openForm();
    /// The form with what stands now, outlining what the check finds missing.
    void bringFormBack(const OrderCheck &check);
    void placeOrder();
    /// The outcome of the order that went has been told: what the guest confirmed since, and did not go, is on the
    /// form.
    void takeOutcome(const QJsonObject &sent);
    void askWhileClosed();
    /// The menu of a confirmed order that falls short of the minimum, with that order's sums.
    void showShortfall();
    void takePhone(const QString &digits);

    std::optional<Confirmed> m_confirmed;
    /// Whether the box that tells of the last order's outcome leads back to the form, where the guest had confirmed
    /// another order meanwhile.
    bool m_backToForm = false;
    /// The data of the last order sent, which carried the products and sums that the guest was shown.
    QJsonObject m_lastOrder;
};
