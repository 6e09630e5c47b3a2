/*
 * Turns an order into its JSON record for the order history, and tells whether it still awaits
 * payment and how a sum is written. toJson() builds the record from statusRecord() and
 * productRecords(), and nothing here changes the order.
 */
#include "server/services/Order.h"

#include <QJsonArray>

namespace {

QJsonObject statusRecord(Order::Status status)
{
    const auto record = [](const QString &code, const QString &name) {
        return QJsonObject{{"code", "ORDER_STATUS_" + code}, {"name", name}, {"nameValue", name}};
    };
    // The codes cannot be derived from the enum's names: InDelivery is IN_DELIVER and Cancelled is
    // CANCELED.
    switch (status) {
    case Order::Status::InProgress:
        return record("IN_PROGRESS", "Принят");
    case Order::Status::Preparing:
        return record("PREPARING", "Готовится");
    case Order::Status::InDelivery:
        return record("IN_DELIVER", "В пути");
    case Order::Status::Delivered:
        return record("DELIVERED", "Доставлен");
    case Order::Status::Cancelled:
        return record("CANCELED", "Отменён");
    }
    return {};
}

QJsonArray productRecords(const QList<OrderLine> &lines)
{
    QJsonArray records;
    // A modifier is a line too and gets the same record; the recursion ends at a line without
    // modifiers. The price is not multiplied: two dishes at 300 give amount 2 and price 300.
    for (const OrderLine &line : lines) {
        const QJsonObject properties{
            {"externalId", line.dish.externalId}, {"nameValue", line.dish.name}, {"imageUrl", line.dish.imageUrl}};
        records.append(QJsonObject{{"productId", line.dish.id},
                                   {"amount", line.amount},
                                   {"price", line.dish.price},
                                   {"modifiers", productRecords(line.modifiers)},
                                   {"properties", properties}});
    }
    return records;
}

} // namespace

bool Order::awaitsPayment() const
{
    // A declined card may be tried again, so it still counts as awaiting; cash never does.
    return status != Status::Cancelled && (payment == Payment::Awaited || payment == Payment::Declined);
}

QString Order::money(double sum) const
{
    // 350 becomes "350.00" and then "350", while 349.5 stays "349.50".
    return QString::number(sum, 'f', 2).remove(".00") + ' ' + currencySign;
}

QJsonObject Order::toJson() const
{
    // The time carries no zone mark, so it has to be converted: 15:30 at UTC+3 is written as
    // 12:30:00. sumToPay is not part of the record.
    QJsonObject record{
        {"orderId", id},
        {"createTimeUTC", created.toUTC().toString("yyyy-MM-dd HH:mm:ss")},
        {"customStatus", statusRecord(status)},
        {"properties", QJsonObject{{"appPaymentAmount", price}, {"appPriceWODiscount", priceBeforeDiscount}}},
        {"currencyValue", currencySign},
        {"items", productRecords(lines)}};
    if (!syncSystem.isEmpty()) {
        record.insert("orderType", syncSystem);
    }
    return record;
}
