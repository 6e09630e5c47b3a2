#pragma once

#include "models/Orders.h"

/// The order being paid, and the past order being repeated.
struct OrderData {
    CreatedOrderObject data;
    HistoryOrderObject myOrder;

    void clear() { *this = {}; }
};
