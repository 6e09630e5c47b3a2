#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

class QQuickWindow;
struct OrderSums;

/// The sums that the checkout form shows, in whole kopecks, as its price rows were last drawn: the form's own reading
/// of the order's cost may have moved on since, and only what was drawn counts as seen.
struct ShownSums {
    /// Of the form's rows, also while the form is hidden, which keeps what it last showed; empty before the form has
    /// ever shown.
    static ShownSums onForm(QQuickWindow &window);
    /// Of the "CreateOrder" data.
    static ShownSums ofOrder(const QJsonObject &order);
    /// As the form would draw its rows now, from what the order costs at this moment.
    static ShownSums ofCost(const OrderSums &sums);

    bool isEmpty() const { return !shown; }
    /// As a line of a message: "goods 333.33, discount 10 %, to pay 299.99".
    QString text() const;
    bool operator==(const ShownSums &) const = default;

    bool shown = false;
    qint64 goods = 0;
    int discount = 0;
    qint64 toPay = 0;
};

/// A tap that confirms an order, Send on the form or Repeat: what the form showed, and when.
struct ConfirmingTap {
    ShownSums shown;
    QDateTime time;
    bool isRepeat = false;
    /// What the form would have shown, had it drawn its rows anew.
    ShownSums cost;
    /// The guest's touch that made it, by its count.
    int touch = 0;
};
