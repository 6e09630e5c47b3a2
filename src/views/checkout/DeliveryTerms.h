#pragma once

#include "models/Address.h"

/// What courier delivery to an address costs for a basket, and what the guest is told about it.
struct DeliveryTerms {
    enum class PriceRow { Hidden, Charged, Free };
    enum class MinimumRow { Hidden, ForFreeDelivery, ForDelivery };

    /// `area` is null in a city without areas, and blank while none is chosen. `goods` is the discounted sum.
    static DeliveryTerms of(const CityObject &city, const AreaObject *area, double goods);

    /// The sum from which delivery is free, or the least order where it costs nothing; 0 or below for none.
    double minimum = 0;
    /// The price in force.
    double price = 0;
    PriceRow priceRow = PriceRow::Hidden;
    MinimumRow minimumRow = MinimumRow::Hidden;
};
