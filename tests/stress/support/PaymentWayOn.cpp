/*
 * Tests that a held order which still awaits payment is not left without a next step. What happens
 * during a step is gathered first, the last answer and any offer seen; the check then takes both
 * and clears them, so it has to run last. It fails the test when a request was out at the previous
 * check, none is now, and no offer was seen in between or shows at present.
 */
#include "stress/support/PaymentWayOn.h"

#include "stress/support/PaymentRequests.h"
#include "support/ui/Journey.h"

namespace {

/// A step that a menu offers for the order: pay, ask the bank again, pay in cash, or cancel.
bool offersStep(const ButtonsMenuObject &menu)
{
    static const QStringList steps{"PAY_BY_MONEY", "CANCEL_AN_ORDER", "SEND_REQUEST_AGAIN", "REPEAT_PAY"};
    return std::ranges::any_of(menu.buttons,
                               [](const MenuButtonObject &button) { return steps.contains(button.operation); });
}

} // namespace

void PaymentWayOn::noteAnswer(const ApiClientEvent &event)
{
    if (followsOrder(event.request.method) || event.request.method == u"CreateOrder") {
        const QString code = event.data.resultCode.isEmpty() ? "no code" : event.data.resultCode;
        m_lastAnswer = QString("%1 with %2").arg(event.request.method, code);
    }
}

void PaymentWayOn::look(Journey &journey)
{
    // Adds to earlier sightings, so an offer closed again before the check still counts.
    m_offered |= offers(journey);
}

void PaymentWayOn::check(Journey &journey)
{
    Main &app = journey.app();
    const OrderData &order = app.stores().order;
    const Order *owed = order.isHeld() ? journey.server.orders().find(QString(order.data.orderId)) : nullptr;
    const bool asking = app.services().registry.findIf([](const RequestRegistry::Entry &entry) {
        return followsOrder(entry.request.method) || entry.request.method == u"CreateOrder";
    });
    // All three exchanges come before the early return, so a step that is not judged leaves no old
    // offer or answer to the next. With asking true, then false, then false, only the second check
    // goes on to judge.
    const bool wasAsking = std::exchange(m_wasAsking, asking);
    const QString lastAnswer = std::exchange(m_lastAnswer, {});
    const bool offered = std::exchange(m_offered, false) || offers(journey);
    if (!owed || !owed->awaitsPayment() || asking || !wasAsking) {
        return;
    }
    if (offered) {
        ++m_followed;
        return;
    }
    QStringList shown;
    for (const QVariant &each : app.screens().pages() + app.screens().overlays()) {
        if (const auto *frame = each.value<Frame *>(); frame->isVisible()) {
            shown.append(frame->name());
        }
    }
    // The two strings go in with one call, so a percent sign in the screen names is not taken for
    // a place marker.
    QFAIL(qUtf8Printable(
        QString("Order %1 is placed and waits to be paid by card, but nothing is under way for it, and "
                "nothing offers the guest to pay, switch to cash or cancel it; the screens show %2, "
                "after %3")
            .arg(owed->id)
            .arg(shown.join(", "),
                 lastAnswer.isEmpty() ? "a request dropped unanswered" : "the answer to " + lastAnswer)));
}

// The payment page, a question or a message, or a menu with a step for the order.
bool PaymentWayOn::offers(Journey &journey)
{
    Main &app = journey.app();
    Screens &screens = app.screens();
    return app.services().pages.isCurrent(screens.RootPay) || screens.RootAlert.isVisible()
        || (screens.RootButtonsMenu.isVisible() && offersStep(screens.RootButtonsMenu.frameData()));
}
