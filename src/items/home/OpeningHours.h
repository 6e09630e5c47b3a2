#pragma once

#include "models/Venue.h"

#include <QDateTime>

#include <array>
#include <optional>

/// The periods in which the venue is open, to the minute and with both ends included.
/// A weekday without a row is closed, and a row whose day or times cannot be read is passed over.
class OpeningHours
{
public:
    struct Opening {
        int daysAhead = 0;
        int dayOfWeek = 0; ///< As QDate counts.
        int start = 0; ///< Seconds since that day's midnight.
        int wait = 0; ///< Seconds from the current minute.
    };

    explicit OpeningHours(const QList<WorkDayObject> &rows = {});

    bool isOpenAt(const QDateTime &now) const;
    /// Looks at today and the six days after it; within a day, the order of the rows decides.
    std::optional<Opening> nextOpening(const QDateTime &now) const;

private:
    struct Period {
        int start = 0;
        int end = 0;
    };

    const QList<Period> &periodsOn(QDate date) const;

    std::array<QList<Period>, 7> m_periods; ///< From Sunday on.
};
