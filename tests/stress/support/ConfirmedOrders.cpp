#include "stress/support/ConfirmedOrders.h"

#include "support/ui/Journey.h"

void ConfirmedOrders::noteRefused(const QString &mUid)
{
    m_refused = mUid;
}

void ConfirmedOrders::noteConfirmation(const QString &mUid, const ConfirmingTap &tap)
{
    if (!m_confirmed.contains(mUid)) {
        ConfirmingTap confirmed = tap;
        // A Repeat confirms again the order that was refused, as the guest was shown it; the basket may have changed
        // back and forth since, and the form with it.
        if (tap.isRepeat) {
            confirmed.shown = m_confirmed.value(m_refused).shown;
        }
        m_confirmed.insert(mUid, confirmed);
        forgetUnsent();
    } else if (m_confirmed.value(mUid).shown != tap.shown) {
        // The box is that of the earlier order, which the tap has not changed.
        m_unsent = tap.shown;
        m_unsentAfter = mUid;
        ++m_waited;
    }
}

void ConfirmedOrders::checkOrder(const QJsonObject &order)
{
    const ConfirmingTap tap = m_confirmed.value(order["mUid"].toString());
    if (tap.shown.isEmpty()) {
        // Confirmed by a tap that the finger did not leave on Send or Repeat, or before the form showed sums; the
        // auditor fails an order that was not confirmed at all.
        ++m_uncompared;
        return;
    }
    ++m_compared;
    const ShownSums sent = ShownSums::ofOrder(order);
    // Where the form's rows lagged behind what the order cost, that is said too.
    const QString lag = tap.cost == tap.shown ? QString() : ", while the order cost " + tap.cost.text();
    QVERIFY2(sent == tap.shown,
             qUtf8Printable(QString("An order went with %1, but the form showed %2 when the guest confirmed it%3")
                                .arg(sent.text(), tap.shown.text(), lag)));
    // At Send: a Repeat goes at once only as the refused order went.
    const QString pickUp = order["deliveryService"]["deliveryTime"].toString();
    if (!pickUp.isEmpty() && pickUp == m_pickUp && !tap.isRepeat) {
        ++m_pickUpsTimed;
        // To the minute, as the guest picks it. A day later the same time of day is to come again, as the order names
        // no day.
        const QDateTime minute(tap.time.date(), QTime(tap.time.time().hour(), tap.time.time().minute()));
        const bool passed = m_pickUpAt < minute && QDateTime(minute.date(), m_pickUpAt.time()) < minute;
        QVERIFY2(
            !passed,
            qUtf8Printable(QString("An order went to be picked up at %1, but it was %2 when the guest confirmed it")
                               .arg(m_pickUpAt.toString(Qt::ISODate), tap.time.toString(Qt::ISODate))));
    }
}

// The time of day that the guest chooses is the next to come.
void ConfirmedOrders::notePickUp(const QString &time, const QDateTime &now)
{
    if (time == m_pickUp) {
        return;
    }
    m_pickUp = time;
    const QTime at = QTime::fromString(time, "HH:mm");
    m_pickUpAt = at.isValid() ? QDateTime(now.date(), at) : QDateTime();
    if (m_pickUpAt.isValid() && m_pickUpAt.time() < QTime(now.time().hour(), now.time().minute())) {
        m_pickUpAt = m_pickUpAt.addDays(1);
    }
}

void ConfirmedOrders::noteBasket(qint64 goods)
{
    // Until the earlier order is accepted, whose answer takes its lines out.
    if (!m_unsentAfter.isEmpty() && !m_acceptedBefore && !m_awaitsForm && goods != m_unsent.goods) {
        forgetUnsent();
    }
}

void ConfirmedOrders::noteAccepted(const QString &mUid)
{
    m_acceptedBefore |= !m_unsentAfter.isEmpty() && mUid == m_unsentAfter;
}

// What the earlier order did not carry is still in the basket; unless it carried everything, the form comes back with
// that once the guest has read of the earlier one, and the guest sends it from there.
void ConfirmedOrders::check(Journey &journey)
{
    Screens &screens = journey.screens();
    if (std::exchange(m_acceptedBefore, false)) {
        ++m_outlasted;
        m_awaitsForm = journey.stores().basket.totalAmount() > 0;
        if (!m_awaitsForm) {
            forgetUnsent();
        }
    }
    if (!m_awaitsForm || screens.RootAlert.isVisible()) {
        return;
    }
    QVERIFY2(screens.RootOrder.isVisible(),
             qUtf8Printable(QString("The guest was told that an earlier order is accepted, but the form with what is "
                                    "left of %1, which the guest had confirmed since, has not come back")
                                .arg(m_unsent.text())));
    forgetUnsent();
}

void ConfirmedOrders::forgetUnsent()
{
    m_unsent = {};
    m_unsentAfter.clear();
    m_acceptedBefore = false;
    m_awaitsForm = false;
}
