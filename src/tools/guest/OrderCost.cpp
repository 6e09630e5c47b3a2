/*
 * Works out the sums of an order: the discount comes off the goods first, and the discounted sum
 * then decides whether delivery is free. `of` adds the basket's figures to the terms that
 * `delivery` finds for the address.
 */
#include "tools/guest/OrderCost.h"

#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"
#include "tools/venue/PlaceData.h"

OrderCost OrderCost::of(const BasketData &basket, const User &user, const PlaceData &place)
{
    const int discount = user.myDiscount();
    const Kopecks goods = Money::lessPercent(basket.kopecks(), discount);
    OrderCost cost;
    if (user.byCourier()) {
        const bool byArea = place.asksForArea(user.city.id);
        cost = delivery(user.city, byArea ? &user.region : nullptr, goods);
    }
    // These follow the call to `delivery`, whose result replaces the whole of `cost`.
    cost.price = basket.kopecks();
    cost.discount = discount;
    cost.discountedPrice = goods;
    cost.sumToPay = goods + cost.deliveryPrice;
    return cost;
}

OrderCost OrderCost::delivery(const CityObject &city, const AreaObject *area, Kopecks goods)
{
    OrderCost cost{.byCourier = true};
    // Until an area is chosen its terms are unknown, so no minimum or price is given and both rows
    // stay hidden.
    if (area && area->name.isEmpty()) {
        return cost;
    }
    // A 0 in the area's terms means that the city's value applies.
    cost.minOrderPrice = area && area->orderPrice != 0 ? area->orderPrice : city.orderPrice;
    const Kopecks price = area && area->deliveryPrice != 0 ? area->deliveryPrice : city.deliveryPrice;

    const bool hasMinimum = cost.minOrderPrice > 0;
    // With a minimum of 100000 and a price of 20000, goods of 100000 travel free and goods of
    // 99999 pay 20000.
    if (hasMinimum && goods >= cost.minOrderPrice) {
        cost.deliveryRow = DeliveryRow::Free;
    } else if (price > 0) {
        cost.deliveryPrice = price;
        cost.deliveryRow = DeliveryRow::Charged;
        cost.minimumRow = hasMinimum ? MinimumRow::ForFreeDelivery : MinimumRow::Hidden;
    } else {
        cost.minimumRow = hasMinimum ? MinimumRow::ForDelivery : MinimumRow::Hidden;
    }
    return cost;
}
