#pragma once

#include <QQmlEngine>

/// The price rows of the checkout form, each a text or a text key. A row without a value is hidden.
struct OrderSums {
    Q_GADGET
    QML_VALUE_TYPE(orderSums)
    Q_PROPERTY(QString basketPrice MEMBER basketPrice)
    Q_PROPERTY(QString discountPrice MEMBER discountPrice)
    Q_PROPERTY(QString deliveryPrice MEMBER deliveryPrice)
    Q_PROPERTY(QString minPriceTitle MEMBER minPriceTitle)
    Q_PROPERTY(QString minPrice MEMBER minPrice)
    Q_PROPERTY(QString fullPrice MEMBER fullPrice)

public:
    QString basketPrice;
    QString discountPrice;
    QString deliveryPrice;
    QString minPriceTitle;
    QString minPrice;
    QString fullPrice;

    friend bool operator==(const OrderSums &, const OrderSums &) = default;
};
