/*
 * Sorts the opening hours into periods per weekday and answers from them whether a moment is open
 * and when the next period begins. Times are seconds since midnight. Both questions ignore the
 * seconds of the current minute.
 */
#include "items/home/OpeningHours.h"

#include "tools/DateTime.h"

using DateTime::DAY;

namespace {

constexpr int WEEK = 7;

int minuteOf(const QDateTime &now)
{
    return now.time().hour() * DateTime::HOUR + now.time().minute() * DateTime::MINUTE;
}

} // namespace

OpeningHours::OpeningHours(const QList<WorkDayObject> &rows)
{
    for (const WorkDayObject &row : rows) {
        const int day = row.dayOfWeek();
        const int start = DateTime::timeInSeconds(row.openTime);
        const int end = DateTime::timeInSeconds(row.closeTime);
        if (day == 0 || row.dayOff || start < 0 || end < 0) {
            continue;
        }
        // Closing at or before the opening time means the next day. Friday 22:00 to 02:00 becomes
        // Friday 22:00 to 24:00 and Saturday 00:00 to 02:00.
        const bool pastMidnight = end <= start;
        m_periods[day % WEEK].append({start, pastMidnight ? DAY : end});
        if (pastMidnight) {
            m_periods[(day + 1) % WEEK].append({0, end});
        }
    }
}

bool OpeningHours::isOpenAt(const QDateTime &now) const
{
    const int minute = minuteOf(now);
    return std::ranges::any_of(periodsOn(now.date()), [minute](const Period &period) {
        // The end counts as open, so a venue closing at 22:00 is open until 22:00:59.
        return period.start <= minute && minute <= period.end;
    });
}

std::optional<OpeningHours::Opening> OpeningHours::nextOpening(const QDateTime &now) const
{
    for (int daysAhead = 0; daysAhead < WEEK; ++daysAhead) {
        const QDate date = now.date().addDays(daysAhead);
        for (const Period &period : periodsOn(date)) {
            // A negative wait means the period has already begun. From 20:00 to 10:00 tomorrow it
            // is 86400 + 36000 - 72000 = 50400 seconds, or 14 hours.
            if (const int wait = daysAhead * DAY + period.start - minuteOf(now); wait >= 0) {
                return Opening{daysAhead, date.dayOfWeek(), period.start, wait};
            }
        }
    }
    return std::nullopt;
}

const QList<OpeningHours::Period> &OpeningHours::periodsOn(QDate date) const
{
    // Qt numbers Sunday 7, which the remainder puts in slot 0; the constructor fills the slots by
    // the same rule.
    return m_periods[date.dayOfWeek() % WEEK];
}
