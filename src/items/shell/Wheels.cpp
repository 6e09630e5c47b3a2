/*
 * Steps either a time or a date, one wheel at a time. The constructor settles which, since a valid
 * m_date means a date; an invalid first day therefore leaves the wheels showing a time.
 */
#include "items/shell/Wheels.h"

#include "tools/DateTime.h"

Wheels::Wheels(int startTime, int endTime)
    : m_startTime(startTime)
    , m_endTime(endTime)
    , m_time(startTime)
{
}

Wheels::Wheels(QDate firstDay)
    : m_firstDay(firstDay)
    , m_date(firstDay)
{
}

PickerResultObject Wheels::values() const
{
    if (showsDate()) {
        return {.first = m_date.day(), .second = m_date.month(), .third = m_date.year()};
    }
    // A window may pass midnight, so hour 25 shows as 1.
    return {.first = DateTime::getHours(m_time) % 24, .second = DateTime::getMinutes(m_time)};
}

void Wheels::turn(int wheel, int step)
{
    if (showsDate()) {
        turnDate(wheel, step);
    } else if (wheel != Third) {
        turnTime(wheel, step);
    }
}

void Wheels::turnTime(int wheel, int step)
{
    // Minutes carry into the hour: 10:50 and one step make 11:00.
    const int time = m_time + step * (wheel == First ? DateTime::HOUR : 10 * DateTime::MINUTE);
    if (time >= m_startTime && time <= m_endTime) {
        m_time = time;
    }
}

void Wheels::turnDate(int wheel, int step)
{
    // addMonths shortens the day where needed: a month after 31 January is the last day of
    // February.
    const QDate date = wheel == First ? m_date.addDays(step) : m_date.addMonths(wheel == Second ? step : 12 * step);
    if (date >= m_firstDay) {
        m_date = date;
    }
}
