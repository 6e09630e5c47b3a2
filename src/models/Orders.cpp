/*
 * Builds order records from the server's JSON and turns a review into the JSON that is sent. The
 * readers pass each value through the Id and Json helpers, and also keep facts that the values
 * alone would lose: whether a status was given, whether an order had its properties, and whether
 * its type was blank. Each record is complete on return and keeps no link to the JSON.
 */
#include "models/Orders.h"

#include "models/Json.h"

#include <cmath>
#include <limits>

CreatedOrderObject CreatedOrderObject::fromJson(const QJsonObject &json)
{
    const QJsonValue external = json["externalOrderId"];
    return {
        .orderId = Id::fromJson(json["orderId"]),
        .externalOrderId = Json::isSet(external) ? Id::fromJson(external) : Id(),
    };
}

PaymentInfoObject PaymentInfoObject::fromJson(const QJsonObject &json)
{
    // A whole number, or its text: anything else, and a number beyond int, tells no status.
    bool hasStatus = false;
    const double status = Json::text(json["status"]).toDouble(&hasStatus);
    // This must stand before the cast, since casting a double outside int's range is undefined.
    // "1.5" fails the trunc test, "nan" fails because NaN equals nothing, and "inf" fails the
    // range; all three end as Unknown.
    hasStatus = hasStatus && std::trunc(status) == status && std::abs(status) <= std::numeric_limits<int>::max();
    return {
        .can_pay = Json::yes(json["can_pay"]),
        .status = hasStatus ? static_cast<int>(status) : Unknown,
        .can_cancel = Json::yes(json["can_cancel"]),
        .can_change_paysystem = Json::yes(json["can_change_paysystem"]),
    };
}

HistoryProductObject HistoryProductObject::fromJson(const QJsonObject &json)
{
    const QJsonValue properties = json["properties"];
    return {
        .productId = Json::text(json["productId"]),
        .amount = Json::count(json["amount"]),
        .price = Json::kopecks(json["price"]),
        .hasModifiers = !json["modifiers"].toArray().isEmpty(),
        .externalId = Json::text(properties["externalId"]),
        .nameValue = Json::text(properties["nameValue"]),
        .imageUrl = Json::webAddress(properties["imageUrl"]),
    };
}

HistoryOrderObject HistoryOrderObject::fromJson(const QJsonObject &json)
{
    // Indexing a QJsonValue that is not an object gives an undefined value, so the nested lookups
    // below need no check of their own.
    const QJsonValue status = json["customStatus"];
    const QJsonValue properties = json["properties"];
    return {
        .orderId = Id::fromJson(json["orderId"]),
        .createTimeUTC = Json::text(json["createTimeUTC"]),
        .customStatus = {Json::text(status["code"]), Json::text(status["name"]), Json::text(status["nameValue"])},
        .appPaymentAmount = Json::text(properties["appPaymentAmount"]),
        .appPriceWODiscount = Json::kopecks(properties["appPriceWODiscount"]),
        .orderType = Json::text(json["orderType"]),
        .currency = Json::text(json[Json::isSet(json["currencyValue"]) ? "currencyValue" : "currency"]),
        .items = Json::list<HistoryProductObject>(json["items"]),
        .hasProperties = properties.isObject(),
        .hasBlankOrderType = json["orderType"] == QJsonValue(""),
    };
}

QJsonObject ReviewObject::toJson() const
{
    // The answers are told apart by their place alone, so the order of the array is part of the
    // format.
    return {{"order", order}, {"answers", QJsonArray{answers[0], answers[1], answers[2]}}, {"comment", comment}};
}
