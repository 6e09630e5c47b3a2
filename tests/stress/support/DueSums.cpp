/*
 * Works out in whole kopecks what an order must cost from its own lines and the venue's terms.
 * `of` runs in one pass: goods, discount, then for a courier the terms of the area or city, and
 * from these the delivery and the total. Any other delivery returns early, so its minimum, price
 * and delivery stay 0.
 */
#include "stress/support/DueSums.h"

#include <QJsonArray>

namespace {

constexpr int courierId = 1;

// Takes a number or a text. The rounding matters: 19.99 * 100 comes out just under 1999, and a
// cast would lose a kopeck.
qint64 kopecks(const QJsonValue &sum)
{
    return qRound64(sum.toVariant().toDouble() * 100);
}

QJsonObject recordOf(const QJsonArray &records, const QString &id)
{
    const auto found = std::ranges::find_if(records, [&id](const QJsonValue &record) { return record["id"] == id; });
    return found != records.end() ? found->toObject() : QJsonObject();
}

/// The first of the two that is not 0; a directory writes "null" for none.
qint64 firstSet(const QJsonValue &own, const QJsonValue &fallback)
{
    const qint64 value = kopecks(own);
    return value != 0 ? value : kopecks(fallback);
}

} // namespace

DueSums DueSums::of(const QJsonObject &order, const QJsonObject &venue)
{
    DueSums sums;
    for (const QJsonValue product : order["products"].toArray()) {
        sums.goods += kopecks(product["price"]) * product["amount"].toInt();
    }
    sums.discount = order["order"]["discount"].toInt();
    // The 50 makes the integer division round: 1005 less 10 % is (90450 + 50) / 100, so 905 and
    // not 904.
    sums.discounted = (sums.goods * (100 - sums.discount) + 50) / 100;
    sums.byCourier = order["deliveryService"]["deliveryId"] == courierId;
    if (!sums.byCourier) {
        sums.sumToPay = sums.discounted;
        return sums;
    }

    const QJsonObject client = order["client"].toObject();
    const QString cityId = client["cityId"].toString();
    const QJsonObject city = recordOf(venue["cities"].toArray(), cityId);
    const QJsonArray allAreas = venue["areas"].toArray();
    const bool hasAreas =
        std::ranges::any_of(allAreas, [&cityId](const QJsonValue &area) { return area["cityId"] == cityId; });
    const QJsonObject area = recordOf(allAreas, client["areaId"].toString());
    if (!hasAreas) {
        sums.terms = "city " + cityId;
        sums.minimum = kopecks(city["orderPrice"]);
        sums.price = kopecks(city["deliveryPrice"]);
    } else if (!area.isEmpty() && area["cityId"] == cityId) {
        sums.terms = "area " + area["id"].toString();
        sums.minimum = firstSet(area["orderPrice"], city["orderPrice"]);
        sums.price = firstSet(area["deliveryPrice"], city["deliveryPrice"]);
    } else {
        // The terms stay 0 here, so delivery adds nothing and no minimum applies.
        sums.terms = "no area of city " + cityId;
    }
    sums.delivery = sums.minimum > 0 && sums.discounted >= sums.minimum ? 0 : sums.price;
    sums.sumToPay = sums.discounted + sums.delivery;
    // With a minimum of 50000 and a price of 0, 49999 is below it; with a price of 20000 the order
    // pays that instead.
    sums.isBelowMinimum = sums.minimum > 0 && sums.price == 0 && sums.discounted < sums.minimum;
    return sums;
}

QString DueSums::twoDecimals(qint64 kopecks)
{
    return QString("%1.%2").arg(kopecks / 100).arg(kopecks % 100, 2, 10, QChar('0'));
}

QString DueSums::priceText(qint64 kopecks)
{
    return kopecks % 100 == 0 ? QString::number(kopecks / 100) : twoDecimals(kopecks);
}
