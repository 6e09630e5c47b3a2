#pragma once

#include "models/Orders.h"

#include <QDateTime>

class PlaceData;

/// The rules of the order history and of the past-order page.
namespace OrderHistory {

/// The text key of the heading under which an order of this moment belongs; none for an invalid moment.
QString heading(const QDateTime &moment, const QDateTime &now);
/// The day in the device's time zone; empty when the order's time cannot be read.
QString date(const HistoryOrderObject &order, const QString &format);
QString status(const HistoryOrderObject &order);
/// The id in today's menu of a product of the order; empty when the menu has no id for it.
QString dishIdOf(const HistoryOrderObject &order, const HistoryProductObject &product, const PlaceData &place);
/// Whether the basket can be filled with the same dishes again, each as a plain line.
bool canRepeat(const HistoryOrderObject &order, const PlaceData &place);

} // namespace OrderHistory
