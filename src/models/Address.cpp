/*
 * Converts cities, areas, streets and whole addresses between JSON and records. Prices are roubles
 * in the JSON and kopecks in memory, and cities and areas share the two helpers for them. A
 * missing part reads as an empty record, so an incomplete address still loads.
 */
#include "models/Address.h"

#include "models/Json.h"

namespace {

Kopecks readOrderPrice(const QJsonValue &value)
{
    // Only the text "null" gives -1; a JSON null or a missing key reads as 0.
    return value.toString() == u"null" ? -1 : Json::kopecks(value);
}

QJsonObject withPrices(QJsonObject json, Kopecks orderPrice, Kopecks deliveryPrice)
{
    // A price of 0 is left out, since a missing key reads back as 0. Any negative sum is written
    // as "null", and 50000 kopecks as 500.
    if (orderPrice != 0) {
        json["orderPrice"] = orderPrice < 0 ? QJsonValue("null") : QJsonValue(Json::roubles(orderPrice));
    }
    if (deliveryPrice != 0) {
        json["deliveryPrice"] = Json::roubles(deliveryPrice);
    }
    return json;
}

} // namespace

CityObject CityObject::fromJson(const QJsonObject &json)
{
    return {
        .id = Id::fromJson(json["id"]),
        .name = Json::text(json["name"]),
        .orderPrice = readOrderPrice(json["orderPrice"]),
        .deliveryPrice = Json::kopecks(json["deliveryPrice"]),
    };
}

QJsonObject CityObject::toJson() const
{
    return withPrices({{"id", id.toJson()}, {"name", name}}, orderPrice, deliveryPrice);
}

AreaObject AreaObject::fromJson(const QJsonObject &json)
{
    return {
        .id = Id::fromJson(json["id"]),
        .cityId = Id::fromJson(json["cityId"]),
        .name = Json::text(json["name"]),
        .orderPrice = readOrderPrice(json["orderPrice"]),
        .deliveryPrice = Json::kopecks(json["deliveryPrice"]),
    };
}

QJsonObject AreaObject::toJson() const
{
    // The empty orderPrice stays in the record when the area has no such price, and reads back as
    // 0; otherwise withPrices overwrites it.
    return withPrices({{"id", id.toJson()}, {"cityId", cityId.toJson()}, {"name", name}, {"orderPrice", ""}},
                      orderPrice, deliveryPrice);
}

StreetObject StreetObject::fromJson(const QJsonObject &json)
{
    return {.id = Id::fromJson(json["id"]), .cityId = Id::fromJson(json["cityId"]), .name = Json::text(json["name"])};
}

QJsonObject StreetObject::toJson() const
{
    QJsonObject json{{"id", id.toJson()}, {"name", name}};
    // A street with a name but no id goes out without its cityId, even if one is set. A street
    // with neither name nor id keeps the key.
    const bool typed = id.isEmpty() && !name.isEmpty();
    if (!typed) {
        json["cityId"] = cityId.toJson();
    }
    return json;
}

DeliveryAddressObject DeliveryAddressObject::fromJson(const QJsonObject &json)
{
    // Older files keep a typed street as a plain text.
    const QJsonValue street = json["street"];
    // A street given as a text becomes a name with empty ids, which toJson then writes as an
    // object.
    return {
        .city = CityObject::fromJson(json["city"].toObject()),
        .region = AreaObject::fromJson(json["region"].toObject()),
        .street =
            street.isString() ? StreetObject{.name = street.toString()} : StreetObject::fromJson(street.toObject()),
        .house = Json::text(json["house"]),
        .flat = Json::text(json["flat"]),
        .floor = Json::text(json["floor"]),
        .entrance = Json::text(json["entrance"]),
    };
}

QJsonObject DeliveryAddressObject::toJson() const
{
    return {
        {"city", city.toJson()},
        {"region", region.toJson()},
        {"street", street.toJson()},
        {"house", house},
        {"flat", flat},
        {"floor", floor},
        {"entrance", entrance},
    };
}

AccountAddressObject AccountAddressObject::fromJson(const QJsonObject &json)
{
    return {json["addressValue"].toObject()};
}

QString AccountAddressObject::part(const QString &key) const
{
    // A number reads as its text, so house 12 gives "12", and an unknown key gives an empty text.
    return Json::text(addressValue[key]);
}
