/*
 * Handles what follows an order that has to be paid: showing the payment page, asking for its
 * status, changing to cash, cancelling and finishing. The page and the boxes over it send separate
 * commands that meet in the same three methods, which work on the shared user and order stores.
 */
#include "app/commands/PaymentCommands.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "tools/Stores.h"
#include "views/Screens.h"

PaymentCommands::PaymentCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on<BusyObject>("ROOT_PAY", "SHOW_BUSY",
                           [this](const BusyObject &busy) { m_screens.RootBusy.setFrameData(busy); });
    handler.on("ROOT_PAY", "HIDE_BUSY", [this] { VisualManager::hideElement(m_screens.RootBusy); });
    handler.on("ROOT_PAY", "OPEN",
               [this] { m_services.pages.pushOrRenew(m_screens.RootPay, {.header = "RootHeader.title.RootPay"}); });
    handler.on("ROOT_PAY", "GET_ORDER_STATUS", [this] { m_services.requests.getPaymentInfo(); });
    handler.on("ROOT_PAY", "REPEAT_PAY", [this] { m_services.requests.getPaymentForm(); });

    handler.on("ROOT_PAY", "PAY_OK", [this] { finishPaidOrder(); });
    // An accepted order ends here as well, as OrderCommands sends this command for it.
    handler.on("ROOT_ALERT", "PAY_OK", [this] { finishPaidOrder(); });

    handler.on("ROOT_PAY", "PAY_BY_MONEY", [this] { payByMoney(); });
    handler.on("ROOT_BUTTONS_MENU", "PAY_BY_MONEY", [this] {
        // Hiding the page would leave the screen empty when the box that follows is dismissed.
        m_services.navigator.leave(m_screens.RootPay);
        payByMoney();
    });

    handler.on("ROOT_PAY", "CANCEL_AN_ORDER", [this] {
        // From the page, cancelling counts just while an order is held; otherwise the guest stays
        // where they are.
        if (m_stores.order.isHeld()) {
            discardOrder();
        }
    });
    handler.on("ROOT_ALERT", "YES", [this] { discardOrder(); });
    handler.on("ROOT_BUTTONS_MENU", "CANCEL_AN_ORDER", [this] {
        discardOrder();
        m_screens.RootSide.hide();
    });
}

void PaymentCommands::payByMoney()
{
    // The request is given no argument, so the new choice is stored before it is made.
    m_stores.user.paySystem = PaySystemObject::Cash;
    m_services.requests.changePaySystem();
}

void PaymentCommands::discardOrder()
{
    m_services.requests.discardOrder();
    m_services.navigator.goToMenu();
}

void PaymentCommands::finishPaidOrder()
{
    m_services.navigator.goHome();
    // What belonged to the finished order, its data and the change asked for, must not pass to the
    // next one.
    m_stores.order.clear();
    m_stores.user.shortChange.clear();
    // The order may have changed what the venue gives this guest.
    m_stores.user.forgetServerDiscounts();
    m_services.requests.getDiscount();
}
