#pragma once

#include "tools/guest/Money.h"

class BasketData;
class PlaceData;
class User;
struct AreaObject;
struct CityObject;

/// What the order costs, worked out in whole kopecks from the basket, the guest's choices (courier or pick-up, city,
/// area) and the venue's terms as they stand at this moment. The basket page, the checkout form and the order request
/// all read it, so that the order carries the sums that the guest was shown; none of them keeps a sum of its own.
struct OrderCost {
    using Kopecks = Money::Kopecks;
    enum class DeliveryRow { Hidden, Charged, Free };
    enum class MinimumRow { Hidden, ForFreeDelivery, ForDelivery };

    static OrderCost of(const BasketData &basket, const User &user, const PlaceData &place);
    /// The courier's terms for an address. `area` is null where the city has no areas, and blank while none is
    /// chosen; `goods` is the discounted sum.
    static OrderCost delivery(const CityObject &city, const AreaObject *area, Kopecks goods);

    /// Whether an order by courier falls short of the minimum, which the guest may make up by paying for delivery.
    bool isShort() const { return byCourier && sumToPay < minOrderPrice; }

    Kopecks price = 0; ///< The basket before the discount.
    int discount = 0; ///< In whole percent.
    Kopecks discountedPrice = 0; ///< Rounded once, to the kopeck.
    bool byCourier = false;
    /// The sum from which delivery is free, or the least order where it costs nothing; 0 or below for none.
    Kopecks minOrderPrice = 0;
    Kopecks deliveryPrice = 0; ///< In force: 0 where delivery is free or not by courier.
    Kopecks sumToPay = 0;
    DeliveryRow deliveryRow = DeliveryRow::Hidden;
    MinimumRow minimumRow = MinimumRow::Hidden;
};
