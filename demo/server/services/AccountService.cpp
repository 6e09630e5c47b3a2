/*
 * Answers the app's calls about a guest's name, favourites, addresses and past orders. methods()
 * pairs method names with handlers. Those for the name, favourites and addresses look the account
 * up by the call's phone and read or change it in place; those for orders ask the OrderBook anew
 * at each call. Accounts live only in this object's memory.
 */
#include "server/services/AccountService.h"

#include "server/services/OrderBook.h"

#include <QJsonArray>

#include <algorithm>

namespace {

QJsonObject savedAddress(const QJsonObject &address)
{
    return {{"addressValue", address}};
}

} // namespace

AccountService::AccountService(OrderBook &orders)
    : m_orders(orders)
{
    account(Account::regularPhone).name = Account::regularName;
}

Methods AccountService::methods()
{
    // The handlers are bound to this object, so it must outlive the table and stay where it is.
    return {{"GetAccountData", std::bind_front(&AccountService::accountData, this)},
            {"SetName", std::bind_front(&AccountService::setName, this)},
            {"GetFavorites", std::bind_front(&AccountService::favorites, this)},
            {"UpdateFavoriteItem", std::bind_front(&AccountService::updateFavorite, this)},
            {"GetAddresses", std::bind_front(&AccountService::addresses, this)},
            {"SaveAddress", std::bind_front(&AccountService::saveAddress, this)},
            {"DeleteAddress", std::bind_front(&AccountService::deleteAddress, this)},
            {"GetOrders", std::bind_front(&AccountService::historyPage, this)},
            {"GetOrderById", std::bind_front(&AccountService::pastOrder, this)},
            // The app asks for the loyalty account and reads nothing of the answer.
            {"GetCustomerDataByPhone", [](const Call &) { return Answer::success("ps900"); }}};
}

Answer AccountService::accountData(const Call &call)
{
    return Answer::success("cus200",
                           {{"item", QJsonObject{{"name", account(call.phone).name}, {"phone", call.phone}}}});
}

Answer AccountService::setName(const Call &call)
{
    account(call.phone).name = call.text("name");
    return Answer::success("cus500");
}

Answer AccountService::favorites(const Call &call)
{
    return Answer::success("cus700", {{"items", QJsonArray::fromStringList(account(call.phone).favorites)}});
}

Answer AccountService::updateFavorite(const Call &call)
{
    QStringList &favorites = account(call.phone).favorites;
    // Removing first keeps an item from being listed twice, and moves one that is enabled again to
    // the end: enabling A in [A, B] gives [B, A]. A missing `enabled` reads as false, so the item
    // is only removed.
    favorites.removeAll(call.text("item"));
    if (call.data["enabled"].toBool()) {
        favorites.append(call.text("item"));
    }
    return Answer::success("cus600");
}

Answer AccountService::addresses(const Call &call)
{
    QJsonArray items;
    std::ranges::transform(account(call.phone).addresses, std::back_inserter(items), savedAddress);
    return Answer::success("cus800", {{"items", items}});
}

Answer AccountService::saveAddress(const Call &call)
{
    const QJsonObject address = call.data["address"].toObject();
    QList<QJsonObject> &addresses = account(call.phone).addresses;
    // Two addresses are the same only if all their fields are. Saving one again adds nothing but
    // still succeeds.
    if (!addresses.contains(address)) {
        addresses.append(address);
    }
    return Answer::success("cus900", {{"item", savedAddress(address)}});
}

Answer AccountService::deleteAddress(const Call &call)
{
    // The address must equal the saved one in every field; deleting it a second time gives the
    // error.
    const bool wasSaved = account(call.phone).addresses.removeOne(call.data["address"].toObject());
    return wasSaved ? Answer::success("cus1000") : Answer::error("cus1001");
}

Answer AccountService::historyPage(const Call &call)
{
    const QList<Order> history = m_orders.history(call.phone);
    // Text that is no number reads as 0, and mid() shortens a page at the end: of 12 orders,
    // offset 10 and amount 5 give 2 orders, with `amount` 2 and `totalAmount` 12.
    const QList<Order> page = history.mid(call.text("offset").toInt(), call.text("amount").toInt());
    QJsonArray items;
    std::ranges::transform(page, std::back_inserter(items), &Order::toJson);
    return Answer::success("cus300", {{"items", items}, {"amount", page.size()}, {"totalAmount", history.size()}});
}

Answer AccountService::pastOrder(const Call &call)
{
    const QList<Order> history = m_orders.history(call.phone);
    // Only the history fetched for this phone is searched; a number outside it gives the error.
    const auto order = std::ranges::find(history, call.text("order").toInt(), &Order::id);
    return order == history.end() ? Answer::error("cus401") : Answer::success("cus400", {{"item", order->toJson()}});
}
