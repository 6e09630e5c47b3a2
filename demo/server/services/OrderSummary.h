#pragma once

#include "server/services/Order.h"

namespace OrderSummary {

/// A placed order in a few lines, as the kitchen would read it.
QString of(const Order &order);

} // namespace OrderSummary
