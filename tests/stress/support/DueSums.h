#pragma once

#include <QJsonObject>

/// What an order must carry, in whole kopecks, as worked out from its own lines and discount and from the venue's terms
/// for its delivery: the area's, where its city has areas, or else the city's.
struct DueSums {
    /// From the order request's data and the venue's document.
    static DueSums of(const QJsonObject &order, const QJsonObject &venue);

    /// The way the order request writes a sum: with two decimals, or without any when it is whole.
    static QString twoDecimals(qint64 kopecks);
    static QString priceText(qint64 kopecks);

    qint64 goods = 0;
    int discount = 0;
    /// The goods less the discount, to the nearest kopeck, a half going up.
    qint64 discounted = 0;
    bool byCourier = false;
    /// The courier's terms: the sum from which delivery is free, or below which there is none, and its price.
    qint64 minimum = 0;
    qint64 price = 0;
    /// What delivery costs this order: nothing from the minimum on.
    qint64 delivery = 0;
    qint64 sumToPay = 0;
    /// Where the delivery costs nothing, an order below the minimum cannot be sent at all.
    bool isBelowMinimum = false;
    /// The area or city whose terms apply, for a message.
    QString terms;
};
