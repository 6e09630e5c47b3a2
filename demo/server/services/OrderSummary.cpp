/*
 * Turns an order into indented text, taking the dishes, prices and payment from the order's own
 * fields and the guest, address and wishes from the request that is kept with it. The helpers each
 * give one part of the text, and of() puts the parts in order. A part whose fields are all missing
 * comes out empty and is dropped at the end.
 */
#include "server/services/OrderSummary.h"

namespace {

// QJsonValue::toString() would give nothing for a number; by way of QVariant, 5 becomes "5". A
// missing field gives an empty text, which listed() leaves out.
QString textOf(const QJsonValue &value)
{
    return value.toVariant().toString();
}

/// The fields that are not empty, each after its caption.
QString listed(const QJsonValue &record, std::initializer_list<std::pair<QString, QString>> captionsAndKeys)
{
    QStringList parts;
    for (const auto &[caption, key] : captionsAndKeys) {
        if (const QString value = textOf(record[key]); !value.isEmpty()) {
            parts.append(caption + value);
        }
    }
    return parts.join(", ");
}

QString describeLine(const Order &order, const OrderLine &line)
{
    // Name and price are filled in by one call, so a "%3" within a dish name is not taken for the
    // place of the price.
    QString text = QString("%1 x %2, %3").arg(line.amount).arg(line.dish.name, order.money(line.dish.price));
    for (const OrderLine &modifier : line.modifiers) {
        text += QString("\n      + %1 x %2").arg(modifier.amount).arg(modifier.dish.name);
    }
    return text;
}

QString describeDelivery(const Order &order)
{
    const QJsonValue delivery = order.request["deliveryService"];
    // Only the number 1 means a courier; a missing id reads as pick-up.
    if (delivery["deliveryId"] != 1) {
        return "Pick-up: " + listed(delivery, {{"point ", "pointId"}, {"at ", "deliveryTime"}});
    }
    const QString address = listed(order.request["client"],
                                   {{"", "cityName"},
                                    {"", "areaName"},
                                    {"", "street"},
                                    {"house ", "house"},
                                    {"flat ", "flat"},
                                    {"entrance ", "entrance"},
                                    {"floor ", "floor"}});
    return QString("Courier, %1: %2").arg(order.money(delivery["deliveryPrice"].toDouble()), address);
}

} // namespace

QString OrderSummary::of(const Order &order)
{
    const QJsonValue client = order.request["client"];
    QStringList lines{QString("Order %1 from ").arg(order.id)
                      + listed(client, {{"", "clientName"}, {"", "clientPhone"}})};
    for (const OrderLine &line : order.lines) {
        lines.append(describeLine(order, line));
    }
    lines.append(describeDelivery(order));
    lines.append(listed(order.request["params"],
                        {{"Persons: ", "personsAmount"}, {"change from ", "shortChange"}, {"card ", "discontCard"}}));
    lines.append(listed(client, {{"Comment: ", "clientComment"}}));
    if (client["isDeaf"].toBool()) {
        lines.append("The guest cannot hear: write, do not call");
    }
    if (order.price < order.priceBeforeDiscount) {
        lines.append("Discount: " + order.money(order.priceBeforeDiscount - order.price));
    }
    // Every state but Cash reads "by card", whether or not the money has come.
    const QString way = order.payment == Order::Payment::Cash ? "in cash" : "by card";
    lines.append(QString("To pay %1: %2").arg(way, order.money(order.sumToPay)));
    // Has to precede the join, or an order without a comment would show a blank line.
    lines.removeAll(QString());
    return lines.join("\n  ");
}
