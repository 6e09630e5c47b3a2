/*
 * Builds the nested JSON of an order from the stores, compares two such records, and reads a saved
 * address back out of one. Small builders each make one section, and createOrderObject joins them.
 * The comparisons and addressToSave look fields up by the keys that the builders write, so a key
 * renamed in one place must be renamed in the others.
 */
#include "app/requests/OrderRequest.h"

#include "tools/Stores.h"
#include "tools/guest/Money.h"

#include <QJsonArray>

#include <algorithm>

namespace {

// These five keys are the ones that addressToSave copies back.
QJsonObject streetAndHouse(const Stores &stores)
{
    const User &user = stores.user;
    return {
        {"street", stores.translates.textOrSelf(user.street.name)},
        {"house", user.house},
        {"flat", user.flat},
        {"floor", user.floor},
        {"entrance", user.entrance},
    };
}

// carriesTheSame compares this section as a whole, so a field added here also decides whether two
// orders count as alike.
QJsonObject order(const Stores &stores, const OrderCost &cost)
{
    return {
        {"currency", stores.place.currencyCode()},
        {"appPriceWODiscount", Money::withTwoDecimals(cost.price)},
        {"appPaymentAmount", Money::withTwoDecimals(cost.discountedPrice)},
        {"discount", cost.discount},
        {"appSumToPay", Money::toPrice(cost.sumToPay)},
    };
}

// The list keeps the basket's order. JSON arrays compare item by item, so the same dishes in
// another sequence make a different order for the comparisons below.
QJsonArray products(const BasketData &basket)
{
    QJsonArray list;
    for (const OrderProductObject &product : basket.products()) {
        list.append(product.toJson());
    }
    return list;
}

QJsonObject client(const Stores &stores)
{
    const User &user = stores.user;
    const PlaceData &place = stores.place;
    QJsonObject record = streetAndHouse(stores);
    record["clientName"] = user.name;
    record["clientPhone"] = user.phone;
    record["clientComment"] = user.comment;
    record["isDeaf"] = user.deaf;
    // An id goes only where the venue has a directory for the city; elsewhere the street is known
    // by its name alone.
    if (!place.streets(user.city.id).isEmpty()) {
        record["streetId"] = user.street.id.toJson();
    }
    if (!place.areas(user.city.id).isEmpty()) {
        record["areaId"] = user.region.id.toJson();
        record["areaName"] = stores.translates.textOrSelf(user.region.name);
    }
    // For pickup, or a venue without a list of cities, both city fields stay absent.
    if (user.byCourier() && !place.cities().isEmpty()) {
        record["cityId"] = user.city.id.toJson();
        record["cityName"] = stores.translates.textOrSelf(user.city.name);
    }
    return record;
}

QJsonObject deliveryService(const User &user, const OrderCost &cost)
{
    // Only delivery by courier carries a price. Two pickup orders both lack the field, and two
    // absent fields compare as equal in carriesTheSame.
    if (user.byCourier()) {
        return {{"deliveryId", user.deliverySystem}, {"deliveryPrice", Json::roubles(cost.deliveryPrice)}};
    }
    return {
        {"deliveryId", user.deliverySystem},
        {"pointId", user.deliveryPoint.id.toJson()},
        {"deliveryTime", user.deliveryTime},
    };
}

QJsonObject params(const User &user, const PlaceData &place)
{
    // The stored amount counts from zero: 0 is sent as 1 person, 3 as 4.
    QJsonObject record{{"personsAmount", user.personAmount + 1}};
    // An entry goes only if the venue has the feature on and the guest filled it in; otherwise the
    // key is left out, not sent empty.
    if (place.enableDiscontCards() && !user.discontCard.isEmpty()) {
        record["discontCard"] = user.discontCard;
    }
    if (place.enableShortChange() && !user.shortChange.isEmpty()) {
        record["shortChange"] = user.shortChange;
    }
    return record;
}

} // namespace

QJsonObject OrderRequest::createOrderObject(const Stores &stores)
{
    // One reading of the sums for the order and its delivery alike, the same that the checkout form shows.
    const OrderCost cost = stores.user.orderCost();
    return {
        {"appId", stores.settings.appId},
        {"appVersion", stores.settings.appVersion},
        {"dataVersion", stores.place.version()},
        {"accountId", stores.place.id()},
        {"deviceId", stores.device.id()},
        {"order", order(stores, cost)},
        {"products", products(stores.basket)},
        {"client", client(stores)},
        {"deliveryService", deliveryService(stores.user, cost)},
        {"params", params(stores.user, stores.place)},
        {"paySystem", QJsonObject{{"id", stores.user.paySystem}}},
    };
}

bool OrderRequest::isTheSame(const QJsonObject &order, const QJsonObject &other)
{
    // The check runs one way. {a: 1} matches {a: 1, b: 2}, but not the reverse, since b is missing
    // there. An empty first record matches anything.
    return std::ranges::all_of(order.keys(), [&](const QString &field) { return order[field] == other[field]; });
}

bool OrderRequest::carriesTheSame(const QJsonObject &order, const QJsonObject &other)
{
    // Client details, params and the pay system are not compared, so orders that differ just in
    // those still count as alike.
    return order["products"] == other["products"] && order["order"] == other["order"]
        && order["deliveryService"]["deliveryPrice"] == other["deliveryService"]["deliveryPrice"];
}

QJsonObject OrderRequest::addressToSave(const QJsonObject &order)
{
    // The address that the order went with: the guest may have changed the form while it was under way.
    const QJsonObject client = order["client"].toObject();
    QJsonObject record;
    for (const char *field : {"street", "house", "flat", "floor", "entrance"}) {
        record[field] = client[field];
    }
    // The city is written even when the order has none, as an empty string, while the area key is
    // left out altogether.
    record["city"] = client["cityName"].toString();
    if (client.contains("areaName")) {
        record["area"] = client["areaName"];
    }
    return record;
}
