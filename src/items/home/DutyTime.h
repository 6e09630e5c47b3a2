#pragma once

#include "components/RecordModel.h"
#include "items/home/DutyDay.h"
#include "items/home/OpeningHours.h"

#include <QTimer>

class Clock;
class Translates;

/// Whether the venue is open, checked anew at every minute boundary, and when it opens next.
class DutyTime : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The opening hours belong to the home page")
    Q_PROPERTY(RecordModel *days READ days CONSTANT)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)

public:
    DutyTime(const Clock &clock, const Translates &translates);

    RecordModel *days() { return &m_days; }
    /// The result of the last check.
    bool isClosed() const { return m_closed; }

    void setData(const QList<WorkDayObject> &rows);
    bool timeIsEmpty() const { return m_rows.isEmpty(); }
    /// Runs a check.
    bool isWorking();
    /// Both are empty while the venue is open, and when no opening lies ahead.
    QString openTime() const;
    QString timeToWait() const;

Q_SIGNALS:
    void closedChanged();

private:
    void check();
    std::optional<OpeningHours::Opening> nextOpening() const;
    DutyDay dayAt(int line) const;

    const Clock &m_clock;
    const Translates &m_translates;
    QList<WorkDayObject> m_rows;
    OpeningHours m_hours;
    RecordModel m_days;
    bool m_closed = true;
    QTimer m_minuteTimer;
};
