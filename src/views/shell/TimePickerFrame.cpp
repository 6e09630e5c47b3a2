/*
 * Fills the picker from a request, turns its wheels and dispatches what they show once the guest
 * accepts. The title and the values are read from m_wheels, so each change to it is followed by
 * changed().
 */
#include "views/shell/TimePickerFrame.h"

#include "interfaces/Clock.h"
#include "tools/DateTime.h"

TimePickerFrame::TimePickerFrame(MainEventDispatcher &dispatcher, const Clock &clock)
    : Frame("RootTimePicker", dispatcher)
    , m_clock(clock)
{
}

void TimePickerFrame::setFrameData(const TimePickerObject &data)
{
    m_frameData = data;
    // A date starts from the clock's present day and leaves the request's times aside.
    m_wheels = data.type == u"DATE" ? Wheels(m_clock.now().date()) : Wheels(data.startTime, data.endTime);
    Q_EMIT changed();
    setVisible(true);
}

QString TimePickerFrame::title() const
{
    return m_wheels.showsDate() ? "RootTimePicker.label.title.date" : "RootTimePicker.label.title.time";
}

QStringList TimePickerFrame::values() const
{
    const PickerResultObject shown = m_wheels.values();
    QStringList values{DateTime::toSting(shown.first), DateTime::toSting(shown.second)};
    if (m_wheels.showsDate()) {
        values.append(DateTime::toSting(shown.third));
    }
    return values;
}

void TimePickerFrame::turn(int wheel, int step)
{
    m_wheels.turn(wheel, step);
    Q_EMIT changed();
}

void TimePickerFrame::accept()
{
    setVisible(false);
    // The request's type picks the event: "DATE" sends SET_DATE.
    dispatch("ROOT_PICKER", "SET_" + m_frameData.type, m_wheels.values());
}
