#pragma once

#include "models/Id.h"
#include "models/Json.h"

#include <QJsonObject>
#include <QList>

#include <array>

/// The server's record of the order just created.
struct CreatedOrderObject {
    Id orderId;
    Id externalOrderId;

    static CreatedOrderObject fromJson(const QJsonObject &json);
};

/// The bank's payment state of an order.
struct PaymentInfoObject {
    static constexpr int Paid = 0;
    static constexpr int Unknown = -1; ///< The answer gives no status: a garbled one must never read as paid.

    bool can_pay = false;
    int status = Unknown;
    bool can_cancel = false;
    bool can_change_paysystem = false;

    static PaymentInfoObject fromJson(const QJsonObject &json);
};

struct HistoryProductObject {
    QString productId;
    int amount = 0;
    Kopecks price = 0;
    bool hasModifiers = false;
    QString externalId;
    QString nameValue;
    QString imageUrl;

    static HistoryProductObject fromJson(const QJsonObject &json);
};

/// A past order.
struct HistoryOrderObject {
    struct Status {
        QString code;
        QString name;
        QString nameValue;
    };

    Id orderId;
    QString createTimeUTC;
    Status customStatus;
    QString appPaymentAmount; ///< As the server writes it.
    Kopecks appPriceWODiscount = 0;
    QString orderType;
    QString currency; ///< The record's `currencyValue`, else its `currency`.
    QList<HistoryProductObject> items;
    bool hasProperties = true; ///< The history leaves out an order without its sums.
    bool hasBlankOrderType = false; ///< Given as "", which is not the same as none.

    static HistoryOrderObject fromJson(const QJsonObject &json);

    /// Whether the order went through this point-of-sale system; an empty name stands for none.
    bool wentThrough(const QString &syncSystem) const { return !hasBlankOrderType && orderType == syncSystem; }
};

struct ReviewObject {
    QString order;
    std::array<int, 3> answers{}; ///< Food, delivery speed and operator, each 0 to 5.
    QString comment;

    QJsonObject toJson() const;
};
