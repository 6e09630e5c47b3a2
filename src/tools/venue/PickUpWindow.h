#pragma once

#include "models/Venue.h"

#include <QDateTime>

#include <optional>

/// The times from which a guest may choose a pick-up at the moment `now`; none on a day off.
/// Without readable opening hours it is the rest of the day.
std::optional<TimeWindowObject> pickUpWindow(const std::optional<QList<WorkDayObject>> &hours, const QDateTime &now);
