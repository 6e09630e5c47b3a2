/*
 * Brings the checkout form's drawn rows, an order's cost and an order's JSON to the same whole
 * kopecks, so that they can be compared with ==. Each sum passes as text through one conversion.
 * The form's rows are found by object name, and the result stays empty while there is no form or
 * no total.
 */
#include "stress/support/ShownSums.h"

#include "items/checkout/OrderSums.h"
#include "stress/support/DueSums.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

qint64 kopecks(const QString &sum)
{
    // Rounded, because 4.35 * 100 comes to slightly less than 435 as a double, and cutting it off
    // would lose a kopeck. Text that is no number gives 0.
    return qRound64(sum.toDouble() * 100);
}

/// The first item of this name at or below `item`, shown or not, that has the property if one is named.
const QQuickItem *named(const QQuickItem &item, const QString &name, const char *property = nullptr)
{
    // An item of the right name without the property is passed over, and the search goes on among
    // its children.
    if (item.objectName() == name && (!property || item.property(property).isValid())) {
        return &item;
    }
    for (const QQuickItem *child : item.childItems()) {
        if (const QQuickItem *found = named(*child, name, property)) {
            return found;
        }
    }
    return nullptr;
}

/// The value of a price row such as "420.50 ₽" or "15 %", without its sign; empty where the row is hidden.
QString rowOf(const QQuickItem &form, const QString &row)
{
    const QQuickItem *item = named(form, row, "value");
    return item ? item->property("value").toString().section(' ', 0, 0) : QString();
}

} // namespace

ShownSums ShownSums::onForm(QQuickWindow &window)
{
    const QQuickItem *form = named(*window.contentItem(), "RootOrder");
    if (!form) {
        return {};
    }
    const QString total = rowOf(*form, "total");
    if (total.isEmpty()) {
        return {};
    }
    // Rows other than the total may be empty, and then count as 0.
    return {.shown = true,
            .goods = kopecks(rowOf(*form, "basketPrice")),
            .discount = rowOf(*form, "discountPrice").toInt(),
            .toPay = kopecks(total)};
}

ShownSums ShownSums::ofCost(const OrderSums &sums)
{
    const auto value = [](const QString &row) { return row.section(' ', 0, 0); };
    return {.shown = true,
            .goods = kopecks(value(sums.basketPrice)),
            .discount = value(sums.discountPrice).toInt(),
            .toPay = kopecks(value(sums.fullPrice))};
}

ShownSums ShownSums::ofOrder(const QJsonObject &order)
{
    const QJsonObject sums = order["order"].toObject();
    // Through a variant, the number 299.99 and the text "299.99" both give 29999.
    return {.shown = true,
            .goods = kopecks(sums["appPriceWODiscount"].toVariant().toString()),
            .discount = sums["discount"].toInt(),
            .toPay = kopecks(sums["appSumToPay"].toVariant().toString())};
}

QString ShownSums::text() const
{
    if (!shown) {
        return "nothing, since the form had not shown";
    }
    return QString("goods %1, discount %2 %, to pay %3")
        .arg(DueSums::twoDecimals(goods))
        .arg(discount)
        .arg(DueSums::twoDecimals(toPay));
}
