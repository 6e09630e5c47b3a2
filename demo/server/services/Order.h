#pragma once

#include "server/content/Menu.h"

#include <QDateTime>
#include <QJsonObject>

struct OrderLine {
    /// With the price of one unit as it was ordered, modifiers included.
    Dish dish;
    int amount = 1;
    QList<OrderLine> modifiers;
};

struct Order {
    enum class Status { InProgress, Preparing, InDelivery, Delivered, Cancelled };
    enum class Payment { Cash, Awaited, Declined, Paid };

    /// The order's number in the venue's point-of-sale system, by which the bank knows it.
    QString externalId() const { return QString("POS-%1").arg(id); }
    bool awaitsPayment() const;
    /// A sum with the currency sign.
    QString money(double sum) const;
    /// As an entry of the order history.
    QJsonObject toJson() const;

    int id = 0;
    /// The ten digits of the account; empty for a guest who was not signed in.
    QString phone;
    QDateTime created;
    Status status = Status::InProgress;
    Payment payment = Payment::Cash;
    QList<OrderLine> lines;
    double priceBeforeDiscount = 0;
    double price = 0;
    /// With delivery.
    double sumToPay = 0;
    QString currencySign;
    QString syncSystem;
    /// The `data` of the request that placed it.
    QJsonObject request;
};
