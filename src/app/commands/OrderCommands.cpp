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

    // Send on the form confirms the order as it stands; the questions that follow speak of that order.
    const auto onSend = [this](const std::function<void()> &next) {
        return [this, next] {
            confirm(OrderRequest::createOrderObject(m_stores), Keeping::Entries);
            next();
        };
    };
    handler.on("ROOT_ORDER", "SEND_AN_ORDER", onSend([this] { sendAnOrder(); }));
    for (const char *shortfall : {"NOT_ENOUGH_PRICE_FOR_DELIVERY", "NOT_ENOUGH_PRICE_PAY_DELIVERY"}) {
        handler.on("ROOT_ORDER", shortfall, onSend([this] { showShortfall(); }));
    }

    // Each yes goes on only with the order confirmed.
    handler.on("ROOT_BUTTONS_MENU", "SEND_AN_ORDER", [this] {
        if (stillConfirmed()) {
            sendAnOrder();
        }
    });
    handler.on("ROOT_ALERT", "YES_WITHOUT_DISCONT_SEND_AN_ORDER", [this] {
        if (stillConfirmed()) {
            m_stores.user.showedDiscontCardAlert = true;
            sendAnOrder();
        }
    });
    handler.on("ROOT_ALERT", "YES_SEND_AN_ORDER", [this] {
        if (stillConfirmed()) {
            placeOrder();
        }
    });
    handler.on("ROOT_ALERT", "NO_SEND_AN_ORDER", [this] {
        m_stores.user.showedDiscontCardAlert = false;
        m_confirmed.reset();
    });
    handler.on("ROOT_BUTTONS_MENU", "BACK_TO_BASKET", [this] {
        m_confirmed.reset();
        m_services.navigator.backTo(m_screens.RootBasket);
    });

    handler.on<QJsonObject>("ROOT_ORDER", "ORDER_ANSWERED", [this](const QJsonObject &sent) { takeOutcome(sent); });
    handler.on("ROOT_ALERT", "ORDER_ACCEPTED", [this] {
        // An accepted order ends as a paid one does; one that the guest confirmed meanwhile is then on the form.
        m_services.dispatcher.dispatch("ROOT_ALERT", "PAY_OK");
        if (std::exchange(m_backToForm, false)) {
            openForm();
        }
    });

    for (const char *mType : {"ROOT_ALERT", "ROOT_BUTTONS_MENU"}) {
        handler.on(mType, "BACK_TO_MENU", [this] {
            m_confirmed.reset();
            m_services.navigator.goToMenu();
        });
        handler.on<QString>(mType, "SEND_REQUEST_AGAIN", [this](const QString &method) {
            if (method == u"CreateOrder") {
                repeatOrder();
            } else if (method == u"GetPaymentInfo") {
                m_services.requests.getPaymentInfo();
            }
        });
    }
}

OrderCheck OrderCommands::checkNow() const
{
    return OrderCheck::of(m_stores.basket, m_stores.user, m_stores.place, m_stores.clock.now());
}

void OrderCommands::confirm(const QJsonObject &order, Keeping keeping)
{
    const OrderCheck check = checkNow();
    m_confirmed = Confirmed{.order = order, .cost = check.cost, .verdict = check.verdict(), .keeping = keeping};
}

bool OrderCommands::stillConfirmed()
{
    const OrderCheck check = checkNow();
    if (m_confirmed && check.verdict() == m_confirmed->verdict
        && OrderRequest::isTheSame(m_confirmed->order, OrderRequest::createOrderObject(m_stores))) {
        return true;
    }
    m_confirmed.reset();
    bringFormBack(check);
    return false;
}

void OrderCommands::sendAnOrder()
{
    User &user = m_stores.user;
    const bool warned = std::exchange(user.showedDiscontCardAlert, false);
    if (user.paySystem == PaySystemObject::Card && m_stores.place.showMessageBeforePayByCard() && !warned) {
        m_services.prompts.ask(
            {.closing = true, .title = "RootAlert.title.order", .message = "RootAlert.text.payMessage.discounts"},
            "YES_WITHOUT_DISCONT_SEND_AN_ORDER", {}, "NO_SEND_AN_ORDER");
    } else if (m_services.startUp.placeIsWorking()) {
        placeOrder();
    } else {
        askWhileClosed();
    }
}

void OrderCommands::repeatOrder()
{
    // Made anew from the basket and the entries as they are now, so it takes their checks.
    const OrderCheck check = checkNow();
    const OrderCheck::Verdict verdict = check.verdict();
    switch (verdict) {
    case OrderCheck::Verdict::EmptyBasket:
    case OrderCheck::Verdict::NoPhone:
    case OrderCheck::Verdict::EmptyFields:
    case OrderCheck::Verdict::NoPaySystem:
        bringFormBack(check);
        return;
    case OrderCheck::Verdict::NoDeliverySystem:
        return;
    case OrderCheck::Verdict::BelowMinimum:
    case OrderCheck::Verdict::BelowFreeDelivery:
    case OrderCheck::Verdict::Send:
        break;
    }
    // It goes only with what the guest was shown before the refused order went, and it is the very order compared
    // that goes after the questions; other sums are shown first.
    const QJsonObject order = OrderRequest::createOrderObject(m_stores);
    if (!OrderRequest::carriesTheSame(order, m_lastOrder)) {
        openForm();
        return;
    }
    confirm(order, Keeping::Nothing);
    if (verdict == OrderCheck::Verdict::Send) {
        sendAnOrder();
    } else {
        showShortfall();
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

void OrderCommands::bringFormBack(const OrderCheck &check)
{
    if (check.verdict() == OrderCheck::Verdict::EmptyBasket) {
        m_services.prompts.toast("RootMessenger.text.emptyBasket");
        return;
    }
    openForm().showWhatStops(check);
}

void OrderCommands::placeOrder()
{
    if (!m_confirmed) {
        return;
    }
    const Keeping keeping = m_confirmed->keeping;
    // Behind an earlier order whose answer is still out it stays confirmed but not gone, until that one's outcome.
    if (m_services.requests.apiCreateOrder(m_confirmed->order)) {
        m_confirmed.reset();
    }
    // The order that went, or the one still out that it gave way to: a repeat goes at once only with what it carried.
    if (const RequestRegistry::Entry *order = m_services.registry.findMethod("CreateOrder")) {
        m_lastOrder = order->request.data;
    }
    if (keeping == Keeping::Entries) {
        m_services.saved.saveUser();
    }
}

void OrderCommands::takeOutcome(const QJsonObject &sent)
{
    // The guest is not to be told only of another order than the one confirmed last: that one comes back on the
    // form, with what the basket still holds, and goes on the guest's Send. Where the basket holds nothing, all that
    // it carried has gone.
    m_backToForm =
        m_confirmed && !OrderRequest::isTheSame(m_confirmed->order, sent) && m_stores.basket.totalAmount() > 0;
    m_confirmed.reset();
    if (m_backToForm) {
        openForm();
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
    m_services.prompts.ask(question, "YES_SEND_AN_ORDER", {}, "NO_SEND_AN_ORDER");
}

void OrderCommands::showShortfall()
{
    if (!m_confirmed) {
        return;
    }
    // Where delivery costs something, the guest may pay for it and send.
    const bool paid = m_confirmed->verdict == OrderCheck::Verdict::BelowFreeDelivery;
    QString text = m_stores.translates.hashToText(paid ? "RootButtonsMenu.text.notEnoughPayDelivery"
                                                       : "RootButtonsMenu.text.notEnoughForDelivery");
    if (Translates::holds(text, {"MIN_ORDER_PRICE", "SHORT_FALL"})
        && (!paid || Translates::holds(text, {"DELIVERY_PRICE"}))) {
        // The sums of the order confirmed, which are those that leave after the guest's yes.
        const OrderCost &cost = m_confirmed->cost;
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
