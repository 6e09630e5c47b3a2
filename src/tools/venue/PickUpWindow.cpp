#include "tools/venue/PickUpWindow.h"

#include "tools/DateTime.h"

#include <algorithm>

using DateTime::DAY;

namespace {

/// Hours and minutes; seconds after them are dropped, and an unreadable time is midnight.
int secondsOf(const QString &time)
{
    bool hasHours = false;
    bool hasMinutes = false;
    time.section(':', 0, 0).toUInt(&hasHours);
    time.section(':', 1, 1).toUInt(&hasMinutes);
    return hasHours && hasMinutes ? DateTime::timeInSeconds(time.section(':', 0, 1)) : 0;
}

/// The weekday's last row decides; a weekday without one is a day off.
std::optional<TimeWindowObject> hoursOn(const QList<WorkDayObject> &rows, QDate date)
{
    const auto row = std::ranges::find(rows.rbegin(), rows.rend(), date.dayOfWeek(), &WorkDayObject::dayOfWeek);
    if (row == rows.rend() || row->dayOff) {
        return std::nullopt;
    }
    const int start = secondsOf(row->openTime);
    const int end = secondsOf(row->closeTime);
    return TimeWindowObject{start, end <= start ? end + DAY : end};
}

} // namespace

std::optional<TimeWindowObject> pickUpWindow(const std::optional<QList<WorkDayObject>> &hours, const QDateTime &now)
{
    const int time = now.time().hour() * DateTime::HOUR + now.time().minute() * DateTime::MINUTE;
    if (!hours || std::ranges::count(*hours, 0, &WorkDayObject::dayOfWeek) > 0) {
        return TimeWindowObject{time, DAY - DateTime::MINUTE};
    }
    const auto today = hoursOn(*hours, now.date());
    if (!today) {
        return std::nullopt;
    }
    if (today->startTime <= time) {
        return TimeWindowObject{time, today->endTime};
    }
    const auto yesterday = hoursOn(*hours, now.date().addDays(-1));
    if (yesterday && yesterday->endTime > time + DAY) {
        return TimeWindowObject{time + DAY, yesterday->endTime};
    }
    return today;
}
