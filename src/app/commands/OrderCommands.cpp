#include "app/commands/OrderCommands.h"

#include "app/Services.h"
#include "app/requests/OrderRequest.h"
#include "tools/Stores.h"
#include "tools/guest/Money.h"
#include "tools/guest/OrderCheck.h"
#include "views/Screens.h"

OrderCommands::OrderCommands(const Context &context, CommandHandler &handler)
    : Area(context)
{
    handler.on<QString>("ROOT_ORDER", "SHOW_MESSAGE", [this](const QString &text) { m_services.prompts.toast(text); });
    handler.on<QString>("ROOT_ORDER", "GET_DISCOUNT", [this](const QString &digits) { takePhone(digits); });

    handler.on("ROOT_ORDER", "SEND_AN_ORDER", [this] { sendAnOrder(); });
    handler.on("ROOT_ALERT", "YES_WITHOUT_DISCONT_SEND_AN_ORDER", [this] {
        m_stores.user.showedDiscontCardAlert = true;
        sendAnOrder();
    });
    handler.on("ROOT_ALERT", "NO_SEND_AN_ORDER", [this] { m_stores.user.showedDiscontCardAlert = false; });
    handler.on("ROOT_ALERT", "YES_SEND_AN_ORDER", [this] { placeOrder(); });

    handler.on("ROOT_ORDER", "NOT_ENOUGH_PRICE_FOR_DELIVERY", [this] { showShortfall(Shortfall::NoDelivery); });
    handler.on("ROOT_ORDER", "NOT_ENOUGH_PRICE_PAY_DELIVERY", [this] { showShortfall(Shortfall::PaidDelivery); });
    handler.on("ROOT_BUTTONS_MENU", "SEND_AN_ORDER", [this] { sendAnOrder(); });
    handler.on("ROOT_BUTTONS_MENU", "BACK_TO_BASKET", [this] { m_services.navigator.backTo(m_screens.RootBasket); });

    for (const char *mType : {"ROOT_ALERT", "ROOT_BUTTONS_MENU"}) {
        handler.on(mType, "BACK_TO_MENU", [this] { m_services.navigator.goToMenu(); });
        handler.on<QString>(mType, "SEND_REQUEST_AGAIN", [this](const QString &method) {
            if (method == u"CreateOrder") {
                repeatOrder();
            } else if (method == u"GetPaymentInfo") {
                m_services.requests.getPaymentInfo();
            }
        });
    }
}

void OrderCommands::sendAnOrder(Keeping keeping)
{
    User &user = m_stores.user;
    const bool warned = std::exchange(user.showedDiscontCardAlert, false);
    if (user.paySystem == PaySystemObject::Card && m_stores.place.showMessageBeforePayByCard() && !warned) {
        m_services.prompts.ask(
            {.closing = true, .title = "RootAlert.title.order", .message = "RootAlert.text.payMessage.discounts"},
            "YES_WITHOUT_DISCONT_SEND_AN_ORDER", {}, "NO_SEND_AN_ORDER");
    } else if (m_services.startUp.placeIsWorking()) {
        placeOrder(keeping);
    } else {
        askWhileClosed();
    }
}

void OrderCommands::repeatOrder()
{
    // Built anew from the basket and the entries as they are now, so it takes their checks.
    const OrderCheck::Verdict verdict =
        OrderCheck::of(m_stores.basket, m_stores.user, m_stores.place, m_stores.clock.now()).verdict();
    switch (verdict) {
    case OrderCheck::Verdict::EmptyBasket:
        m_services.prompts.toast("RootMessenger.text.emptyBasket");
        return;
    case OrderCheck::Verdict::NoDeliverySystem:
        return;
    case OrderCheck::Verdict::NoPhone:
    case OrderCheck::Verdict::EmptyFields:
    case OrderCheck::Verdict::NoPaySystem:
        // The form tells what is missing, and outlines it.
        openForm().send();
        return;
    case OrderCheck::Verdict::BelowMinimum:
    case OrderCheck::Verdict::BelowFreeDelivery:
    case OrderCheck::Verdict::Send:
        break;
    }
    // It goes at once only with what the guest was shown before the refused order went; other sums are shown first.
    if (!OrderRequest::carriesTheSame(OrderRequest::createOrderObject(m_stores), m_lastOrder)) {
        openForm();
    } else if (verdict == OrderCheck::Verdict::Send) {
        sendAnOrder(Keeping::Nothing);
    } else {
        showShortfall(verdict == OrderCheck::Verdict::BelowMinimum ? Shortfall::NoDelivery : Shortfall::PaidDelivery);
    }
}

OrderFrame &OrderCommands::openForm()
{
    OrderFrame &form = m_screens.RootOrder;
    if (!m_services.pages.isCurrent(form)) {
        m_services.pages.removeAll(form);
        m_services.dispatcher.dispatch("ROOT_BASKET", "CHECKOUT");
    }
    return form;
}

void OrderCommands::placeOrder(Keeping keeping)
{
    m_services.requests.apiCreateOrder();
    // The order that went, or the one still out that it gave way to: a repeat goes at once only with what it carried.
    if (const RequestRegistry::Entry *order = m_services.registry.findMethod("CreateOrder")) {
        m_lastOrder = order->request.data;
    }
    if (keeping == Keeping::Entries) {
        m_services.saved.saveUser();
    }
}

void OrderCommands::askWhileClosed()
{
    const auto line = [this](const QString &key, const char *placeholder, const QString &value) {
        return value.isEmpty() ? value : Translates::fill(m_stores.translates.hashToText(key), {{placeholder, value}});
    };
    const AlertObject question{
        .closing = true,
        .title = "RootAlert.title.order",
        .message = "RootAlert.text.placeClosed",
        .addText1 = line("RootAlert.text.openTime", "OPEN_TIME", m_screens.RootPlace.openTime()),
        .addText2 = line("RootAlert.text.waitForOpen", "TIME_TO_WAIT", m_screens.RootPlace.timeToWait()),
        .addText3 = "RootAlert.text.continueOrder",
    };
    m_services.prompts.ask(question, "YES_SEND_AN_ORDER");
}

void OrderCommands::showShortfall(Shortfall kind)
{
    const bool paid = kind == Shortfall::PaidDelivery;
    QString text = m_stores.translates.hashToText(paid ? "RootButtonsMenu.text.notEnoughPayDelivery"
                                                       : "RootButtonsMenu.text.notEnoughForDelivery");
    if (Translates::holds(text, {"MIN_ORDER_PRICE", "SHORT_FALL"})
        && (!paid || Translates::holds(text, {"DELIVERY_PRICE"}))) {
        const OrderCost cost = m_stores.user.orderCost();
        text = Translates::fill(text,
                                {{"MIN_ORDER_PRICE", Money::shortest(cost.minOrderPrice)},
                                 {"SHORT_FALL", Money::withTwoDecimals(cost.minOrderPrice - cost.discountedPrice)},
                                 {"DELIVERY_PRICE", Money::shortest(cost.deliveryPrice)}});
        text.replace("[%CURRENCY%]", m_stores.place.currency());
    }

    QList<MenuButtonObject> buttons{
        {"RootButtonsMenu.button.title.menu", "BACK_TO_MENU"},
        {"RootButtonsMenu.button.title.basket", "BACK_TO_BASKET"},
        {"RootButtonsMenu.button.title.close", "CLOSE"},
    };
    if (paid) {
        buttons.prepend({"RootButtonsMenu.button.title.applySend", "SEND_AN_ORDER"});
    }
    m_screens.RootButtonsMenu.setFrameData(
        {.closing = true, .title = "RootButtonsMenu.title.order", .message = text, .buttons = buttons});
}

void OrderCommands::takePhone(const QString &digits)
{
    User &user = m_stores.user;
    if (digits.isEmpty()) {
        return;
    }
    user.phone = digits;
    // Coming back to the form from a picker shows a number that has been answered already.
    if (!user.hasCurrentServerDiscount(digits)) {
        m_services.requests.getDiscount();
    }
}
