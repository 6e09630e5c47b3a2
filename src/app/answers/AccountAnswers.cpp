#include "app/answers/AccountAnswers.h"

#include "app/Services.h"
#include "models/Json.h"
#include "tools/Stores.h"
#include "views/Screens.h"

namespace {

AccountAddressObject addressSentWith(const RequestObject &request)
{
    return {request.data["address"].toObject()};
}

} // namespace

AccountAnswers::AccountAnswers(const Context &context, AnswerHandler &handler)
    : Area(context)
{
    const auto toast = [this](const QString &text) {
        return [this, text](const auto &) { m_services.prompts.toast(text); };
    };
    const auto notChanged = [this](const QString &text) {
        return [this, text](const ApiClientEvent &event) { addressNotChanged(event, text); };
    };
    const auto undoFavorite = [this](const ApiClientEvent &event) { markFavorite(event.request, false); };
    const auto favoriteInDoubt = [this, undoFavorite](const ApiClientEvent &event) {
        undoFavorite(event);
        if (event.wasSent) {
            m_services.requests.getFavorites(); // It may have been made all the same.
        }
    };
    const auto addressSaved = [this](const ApiClientEvent &event) {
        m_stores.user.myAddresses.append(addressSentWith(event.request));
    };
    const auto addressesNotRead = [this](AccountList::State why) {
        return [this, why](const auto &) {
            m_stores.user.checkedMyAddresses = false;
            m_screens.RootMyAddresses.notRead(why);
        };
    };
    const auto ordersNotRead = [this](AccountList::State why) {
        return [this, why](const ApiClientEvent &event) { this->ordersNotRead(event, why); };
    };
    const auto removalWaits = [this](const auto &) {
        m_services.prompts.toast("RootMessenger.text.deleteAddressAfterConnect", Prompts::ofAccount);
    };

    using enum AnswerHandler::Outcome;
    using enum AccountList::State;
    handler.enter({
        {"GetFavorites", Success, {"cus700"}, [this](const ApiClientEvent &event) { favoritesRead(event.data.data); }},
        {"GetFavorites", Error, {"cus701"}, toast("RootMessenger.text.couldntGetfavorites")},
        {"UpdateFavoriteItem", Success, {"cus600"}, [this](const auto &event) { markFavorite(event.request, true); }},
        {"UpdateFavoriteItem", Error, {"cus601", "cus602"}, undoFavorite},
        {"UpdateFavoriteItem", Unusable, favoriteInDoubt},
        {"UpdateFavoriteItem", Lost, favoriteInDoubt},

        {"GetAddresses", Success, {"cus800"}, [this](const ApiClientEvent &event) { addressesRead(event.data.data); }},
        {"GetAddresses", Error, {"cus801"}, addressesNotRead(Failed)},
        {"GetAddresses", Unusable, addressesNotRead(Failed)},
        {"GetAddresses", Lost, addressesNotRead(Failed)},
        {"GetAddresses", Waiting, addressesNotRead(WaitsForConnection)},
        {"SaveAddress", Success, {"cus900"}, addressSaved},
        {"SaveAddress", Error, {"cus901", "cus902"}, toast("RootMessenger.text.couldntSaveAddress")},
        {"SaveAddress", Unusable, notChanged("RootMessenger.text.couldntSaveAddress")},
        {"SaveAddress", Lost, notChanged("RootMessenger.text.couldntSaveAddress")},
        {"DeleteAddress", Success, {"cus1000"}, [this](const ApiClientEvent &event) { addressDeleted(event.request); }},
        // A removal sent again after a lost answer is refused when the first one went through.
        {"DeleteAddress", Error, {"cus1001", "cus1002"}, notChanged("RootMessenger.text.couldntDeleteAddress")},
        {"DeleteAddress", Unusable, notChanged("RootMessenger.text.couldntDeleteAddress")},
        {"DeleteAddress", Lost, notChanged("RootMessenger.text.couldntDeleteAddress")},
        {"DeleteAddress", Waiting, removalWaits},

        {"GetOrders", Success, {"cus300"}, [this](const ApiClientEvent &event) { ordersRead(event); }},
        {"GetOrders", Error, {"cus301"}, ordersNotRead(Failed)},
        {"GetOrders", Unusable, ordersNotRead(Failed)},
        {"GetOrders", Lost, ordersNotRead(Failed)},
        {"GetOrders", Waiting, ordersNotRead(WaitsForConnection)},
        {"GetOrderById", Success, {"cus400"}, [this](const ApiClientEvent &event) { orderRead(event.data.data); }},
    });
}

void AccountAnswers::favoritesRead(const QJsonObject &payload)
{
    QStringList ids;
    for (const QJsonValue id : payload["items"].toArray()) {
        ids.append(Json::text(id));
    }
    m_stores.user.setMyFavorites(ids);
}

void AccountAnswers::markFavorite(const RequestObject &request, bool accepted)
{
    const bool wanted = request.data["enabled"].toBool();
    m_stores.user.addToMyFavorites(Json::text(request.data["item"]), accepted ? wanted : !wanted);
}

void AccountAnswers::addressesRead(const QJsonObject &payload)
{
    m_stores.user.checkedMyAddresses = true;
    m_stores.user.myAddresses = Json::list<AccountAddressObject>(payload["items"]);
    if (m_services.pages.isCurrent(m_screens.RootOrder)) {
        m_services.dispatcher.dispatch("ROOT_ORDER", "CHOOSE_ADDRESS");
    } else if (m_services.pages.isCurrent(m_screens.RootMyAddresses)) {
        m_screens.RootMyAddresses.fillLayout();
    }
}

void AccountAnswers::addressDeleted(const RequestObject &request)
{
    QList<AccountAddressObject> &addresses = m_stores.user.myAddresses;
    const QJsonObject deleted = addressSentWith(request).addressValue;
    // The list may have changed since the guest pointed at a place in it.
    qsizetype position = std::exchange(m_stores.user.addressToDelete, {}).pos;
    if (addresses.value(position).addressValue != deleted) {
        position = std::ranges::find(addresses, deleted, &AccountAddressObject::addressValue) - addresses.begin();
    }
    if (position >= 0 && position < addresses.size()) {
        addresses.removeAt(position);
    }
    m_screens.RootMyAddresses.fillLayout();
}

void AccountAnswers::addressNotChanged(const ApiClientEvent &event, const QString &toast)
{
    if (!m_stores.user.isAuthorized()) {
        return; // The guest has no list of addresses to hear about.
    }
    m_services.prompts.toast(toast);
    if (event.wasSent) {
        addressesInDoubt();
    }
}

void AccountAnswers::addressesInDoubt()
{
    m_stores.user.checkedMyAddresses = false; // So the pick-list at checkout asks for them before it opens.
    if (m_services.pages.isCurrent(m_screens.RootMyAddresses)) {
        m_services.requests.getAddresses();
    }
}

void AccountAnswers::ordersRead(const ApiClientEvent &event)
{
    MyOrdersFrame &history = m_screens.RootMyOrders;
    const int from = Json::integer(event.request.data["offset"]);
    if (from > 0 && !history.isVisible()) {
        return; // More of a list that the guest has left; the history opens from the newest order again.
    }
    const QJsonObject &payload = event.data.data;
    const int offset = Json::integer(from + Json::number(payload["amount"]));
    m_stores.user.ordersCount = Json::integer(payload["totalAmount"]);
    if (history.isVisible()) {
        history.frameData().offset = offset;
    } else {
        m_stores.user.orders.clear();
        m_services.pages.pushFrame(history, {.header = "RootHeader.title.RootMyOrders", .offset = offset});
    }
    history.addNewItems(Json::list<HistoryOrderObject>(payload["items"]));
}

void AccountAnswers::ordersNotRead(const ApiClientEvent &event, AccountList::State why)
{
    if (Json::integer(event.request.data["offset"]) == 0) {
        m_screens.RootMyOrders.notRead(why);
    } else if (why == AccountList::State::Failed) {
        // The orders shown stay, and so does the button that asks for more.
        m_services.prompts.toast("RootMessenger.text.errorTryLater");
    }
}

void AccountAnswers::orderRead(const QJsonObject &payload)
{
    if (const QJsonValue item = payload["item"]; item.isObject()) {
        m_services.pages.pushOrRenew(
            m_screens.RootMyOrder,
            {.header = "RootHeader.title.RootMyOrder", .order = HistoryOrderObject::fromJson(item.toObject())});
    }
}
