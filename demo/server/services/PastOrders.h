#pragma once

#include "server/services/Order.h"

namespace PastOrders {

/// A believable history that ends at `now`, newest first, without numbers. It reaches from minutes to months back.
/// Counting from 0, every fourth order from the second on holds a dish without the options that it offers today, every
/// fourth from the third on has a modifier and so cannot be repeated, and every fifth from the fourth on was cheaper
/// than its dishes are today.
QList<Order> invent(const Menu &menu, const QDateTime &now, int count);

} // namespace PastOrders
