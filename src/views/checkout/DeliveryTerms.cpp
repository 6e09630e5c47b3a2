/*
 * Settles the minimum, the price and the two row kinds from the area's figures or the city's, and
 * from the goods' sum.
 */
#include "views/checkout/DeliveryTerms.h"

DeliveryTerms DeliveryTerms::of(const CityObject &city, const AreaObject *area, double goods)
{
    if (area && area->name.isEmpty()) {
        return {};
    }
    // A zero in the area falls back to the city: area 0 and city 500 give a minimum of 500.
    const double minimum = area && area->orderPrice != 0 ? area->orderPrice : city.orderPrice;
    const double price = area && area->deliveryPrice != 0 ? area->deliveryPrice : city.deliveryPrice;

    if (minimum > 0 && goods >= minimum) {
        return {.minimum = minimum, .priceRow = PriceRow::Free};
    }
    if (price > 0) {
        return {
            .minimum = minimum,
            .price = price,
            .priceRow = PriceRow::Charged,
            .minimumRow = minimum > 0 ? MinimumRow::ForFreeDelivery : MinimumRow::Hidden,
        };
    }
    return {.minimum = minimum, .minimumRow = minimum > 0 ? MinimumRow::ForDelivery : MinimumRow::Hidden};
}
