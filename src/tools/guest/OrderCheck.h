#pragma once

#include "tools/guest/OrderCost.h"

#include <QDateTime>
#include <QList>

class BasketData;
class PlaceData;
class User;

/// What stands in the way of an order, as the basket and the guest's entries stand at `now`. The send button, the
/// repeat of a refused order and each yes to a question before the order goes ask it alike.
struct OrderCheck {
    enum class Verdict {
        EmptyBasket,
        NoPhone,
        EmptyFields,
        NoPaySystem,
        NoDeliverySystem,
        BelowMinimum,
        BelowFreeDelivery,
        Send,
    };
    /// The entries other than the phone that the form may require, from the top down.
    enum class Entry { Name, City, Area, Street, House, Entrance, Floor, Point, Time };

    /// A pick-up time that can no longer be chosen at `now` counts as missing.
    static OrderCheck of(const BasketData &basket, const User &user, const PlaceData &place, const QDateTime &now);

    /// The first thing that stands in the order's way.
    Verdict verdict() const;

    int units = 0;
    bool hasPhone = false;
    QList<Entry> missing; ///< The required entries that are still empty.
    int paySystem = 0;
    int deliverySystem = 0;
    OrderCost cost;
};
