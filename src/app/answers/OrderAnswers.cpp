#include "app/answers/OrderAnswers.h"

#include "app/Services.h"
#include "components/VisualManager.h"
#include "models/Json.h"
#include "tools/Stores.h"
#include "views/Screens.h"

OrderAnswers::OrderAnswers(const Context &context, AnswerHandler &handler)
    : Area(context)
{
    const QStringList notCreated{"dgs_501", "dgs_502", "dgs_511", "dgs_512",
                                 "dgs_521", "dgs_522", "dgs_531", "dgs_541"};
    const auto failed = [this](const ApiClientEvent &event) { orderFailed(event); };
    const auto discountRead = [this](const ApiClientEvent &event) {
        if (takeServerDiscount(event.request, Json::integer(event.data.data["discount"]))) {
            announceDiscount();
        }
    };
    const auto noDiscount = [this](const ApiClientEvent &event) { takeServerDiscount(event.request, 0); };

    using enum AnswerHandler::Outcome;
    handler.enter({
        {"CreateOrder", Success, {"dgs_500"}, [this](const ApiClientEvent &event) { orderCreated(event); }},
        {"CreateOrder", Error, notCreated, failed},
        {"CreateOrder", Unusable, failed},
        {"CreateOrder", Lost, failed},
        {"GetDiscount", Success, {"dgs_700"}, discountRead},
        {"GetDiscount", Error, {"dgs_701", "dgs_702", "dgs_703", "dgs_704"}, noDiscount},
    });
}

void OrderAnswers::orderCreated(const ApiClientEvent &event)
{
    // The order goes by what was sent: the guest may have changed the form while it waited for the connection.
    const QJsonObject &sent = event.request.data;
    if (sent["deliveryService"]["deliveryId"] == DeliverySystemObject::Courier) {
        m_services.requests.saveAddress(event.request);
    }
    m_stores.order.take(CreatedOrderObject::fromJson(event.data.data["item"].toObject()), event.request.origin.signIn);

    // Without its number, a card order can be neither paid here nor changed nor cancelled: it is placed, as a cash
    // order is, and the venue takes it on from there.
    if (sent["paySystem"]["id"] != PaySystemObject::Card || m_stores.order.data.orderId.isEmpty()) {
        m_stores.user.shortChange.clear();
        m_services.prompts.tell({.title = "RootAlert.title.order", .message = acceptedMessage()}, "ORDER_ACCEPTED");
        m_stores.order.clear();
    } else {
        VisualManager::hideElement(m_screens.RootAlert);
        m_services.requests.getPaymentInfo();
    }
    // Only what the order carried leaves: the guest may have added to the basket while it was under way.
    m_stores.basket.takeOut(Json::list<OrderProductObject>(sent["products"]));
    m_stores.user.showedDiscontCardAlert = false;
    outcomeTold(event);
}

QString OrderAnswers::acceptedMessage() const
{
    const Translates &texts = m_stores.translates;
    if (QString own = texts.hashToText(m_stores.place.orderComleteMessage()); !own.isEmpty()) {
        return own;
    }
    const QString number = m_stores.order.data.orderId;
    if (number.isEmpty()) {
        return "RootAlert.text.orderSent";
    }
    return Translates::fill(texts.hashToText("RootAlert.text.orderSent.default"), {{"ORDER_ID", number}});
}

void OrderAnswers::outcomeTold(const ApiClientEvent &event)
{
    m_services.dispatcher.dispatch("ROOT_ORDER", "ORDER_ANSWERED", event.request.data);
}

void OrderAnswers::orderFailed(const ApiClientEvent &event)
{
    m_screens.RootButtonsMenu.setFrameData({
        .closing = true,
        .title = "RootButtonsMenu.title.error",
        .buttons = {{"RootButtonsMenu.button.title.repeat", "SEND_REQUEST_AGAIN", "CreateOrder"},
                    {"RootButtonsMenu.button.title.close", "CLOSE"}},
    });
    outcomeTold(event);
}

bool OrderAnswers::takeServerDiscount(const RequestObject &request, int percent)
{
    // Held by the number that was asked for: an answer for an earlier number still belongs to that number only.
    User &user = m_stores.user;
    const QString number = Json::text(request.data["phone"]);
    if (!user.takeServerDiscount(number, std::clamp(percent, 0, 100))) {
        return false;
    }
    m_services.saved.saveUser();
    return number == user.phone;
}

void OrderAnswers::announceDiscount()
{
    const int discount = m_stores.user.myDiscount();
    const bool onForm = m_screens.RootOrder.isVisible() && !m_screens.RootAlert.isVisible() && discount != 0;
    const QString text = m_stores.translates.hashToText("RootAlert.text.discount");
    if (discount > m_stores.place.discount() && (onForm || m_screens.RootAuth.isVisible())
        && Translates::holds(text, {"COUNT"})) {
        m_services.prompts.tell({
            .closing = true,
            .title = "RootAlert.title.discount",
            .message = Translates::fill(text, {{"COUNT", QString::number(discount)}}),
        });
    }
}
