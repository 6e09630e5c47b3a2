/*
 * Reads and writes one product of an order, with its price in roubles in the JSON and in kopecks
 * in memory.
 */
#include "models/Basket.h"

#include "models/Json.h"

#include <QJsonArray>

OrderProductObject OrderProductObject::fromJson(const QJsonObject &json)
{
    // An amount of -3 reads as 0 and one of two million as a million; modifier entries that are no
    // objects are dropped.
    return {
        .id = Id::fromJson(json["id"]),
        .amount = Json::count(json["amount"]),
        .price = Json::kopecks(json["price"]),
        .position = Json::integer(json["position"]),
        .modifiers = Json::list<ModifierEntryObject>(json["modifiers"]),
        .name = Json::text(json["name"]),
    };
}

QJsonObject OrderProductObject::toJson() const
{
    QJsonArray options;
    for (const ModifierEntryObject &option : modifiers) {
        options.append(option.toJson());
    }
    return {
        {"id", id.toJson()},    {"amount", amount},     {"price", Json::roubles(price)},
        {"position", position}, {"modifiers", options}, {"name", name},
    };
}
