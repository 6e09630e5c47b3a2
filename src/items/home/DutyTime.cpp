/*
 * Follows the opening hours against the clock and words the next opening for the guest. setData()
 * stores the rows, builds the hours from them and runs a check. Each check updates the closed
 * state and sets the timer for the next one, as long as there are rows. The texts rest on the
 * state of the last check but take the time anew.
 */
#include "items/home/DutyTime.h"

#include "interfaces/Clock.h"
#include "tools/DateTime.h"
#include "tools/look/Translates.h"

namespace {

constexpr qsizetype MAX_DAY_LINES = 7;

} // namespace

DutyTime::DutyTime(const Clock &clock, const Translates &translates)
    : m_clock(clock)
    , m_translates(translates)
    , m_days([this](int line) { return dayAt(line); })
{
    m_minuteTimer.setSingleShot(true);
    m_minuteTimer.setTimerType(Qt::PreciseTimer); // A coarse one may be three seconds off in a minute.
    connect(&m_minuteTimer, &QTimer::timeout, this, &DutyTime::check);
}

void DutyTime::setData(const QList<WorkDayObject> &rows)
{
    // The rows must be in place before the refresh, since dayAt() reads the lines from them.
    m_rows = rows;
    m_hours = OpeningHours(rows);
    m_days.refresh(std::min(rows.size(), MAX_DAY_LINES));
    check();
}

bool DutyTime::isWorking()
{
    check();
    return !m_closed;
}

QString DutyTime::openTime() const
{
    const auto opening = nextOpening();
    if (!opening) {
        return {};
    }
    const bool today = opening->daysAhead == 0;
    const QString text = m_translates.hashToText(today ? "DutyTime.message.openedAt" : "DutyTime.message.openedAtDay");
    // A translation that lacks a needed placeholder gives no text at all, rather than a sentence
    // without its time. The weekday is needed only when the opening is on a later day.
    if (!Translates::holds(text, {"START_HOURS", "START_MINUTES"})
        || !(today || Translates::holds(text, {"WEEK_DAY"}))) {
        return {};
    }
    return Translates::fill(text,
                            {{"WEEK_DAY", m_translates.hashToText(WorkDayObject::codeOf(opening->dayOfWeek))},
                             {"START_HOURS", DateTime::toSting(DateTime::getHours(opening->start))},
                             {"START_MINUTES", DateTime::toSting(DateTime::getMinutes(opening->start))}});
}

QString DutyTime::timeToWait() const
{
    const auto opening = nextOpening();
    if (!opening) {
        return {};
    }
    QString text;
    // A part that is zero is left out, so a wait of less than an hour names only the minutes.
    if (const int hours = DateTime::getHours(opening->wait); hours > 0) {
        text += DateTime::toSting(hours) + ' ' + m_translates.hashToText("DutyTime.label.waitTime.hours") + ' ';
    }
    if (const int minutes = DateTime::getMinutes(opening->wait); minutes > 0) {
        text += DateTime::toSting(minutes) + ' ' + m_translates.hashToText("DutyTime.label.waitTime.minutes");
    }
    return text;
}

void DutyTime::check()
{
    const QDateTime now = m_clock.now();
    // The new state is stored before the signal, so that a listener already reads it from
    // isClosed().
    if (const bool closed = !m_hours.isOpenAt(now); closed != m_closed) {
        m_closed = closed;
        Q_EMIT closedChanged();
    }
    if (!timeIsEmpty()) {
        // The timer fires once, so each check must start it again. At 20 seconds past the minute
        // it waits 40 seconds, which keeps the checks on the minute instead of drifting.
        m_minuteTimer.start(std::chrono::seconds(DateTime::MINUTE - now.time().second()));
    }
}

std::optional<OpeningHours::Opening> DutyTime::nextOpening() const
{
    return m_closed ? m_hours.nextOpening(m_clock.now()) : std::nullopt;
}

DutyDay DutyTime::dayAt(int line) const
{
    // A line beyond the rows gives a default row instead of an access out of range.
    const WorkDayObject row = m_rows.value(line);
    return row.dayOff ? DutyDay() : DutyDay{m_translates.hashToText(row.dayWeekCode), row.openTime, row.closeTime};
}
