#pragma once

#include "models/Commands.h"

#include <QDate>

/// What the time picker's wheels stand on. A step that would leave the allowed range is refused whole.
class Wheels
{
public:
    enum Wheel { First, Second, Third };

    Wheels() = default;
    /// Hours and minutes, within a window in seconds since midnight that may reach past 24 hours.
    Wheels(int startTime, int endTime);
    /// Day, month and year, from this day on.
    explicit Wheels(QDate firstDay);

    bool showsDate() const { return m_date.isValid(); }
    PickerResultObject values() const;
    void turn(int wheel, int step);

private:
    void turnTime(int wheel, int step);
    void turnDate(int wheel, int step);

    int m_startTime = 0;
    int m_endTime = 0;
    int m_time = 0;
    QDate m_firstDay;
    QDate m_date;
};
