/*
 * Checks pickUpWindow(), which turns a table of opening hours and a moment into the time in which
 * an order can be picked up, or into nothing on a day off. Both ends are seconds from midnight of
 * the day on which the venue opened, so a night that runs on goes past 24 hours.
 */
#include "tools/venue/PickUpWindow.h"

#include <QTest>

namespace {

WorkDayObject day(const QString &name, const QString &open, const QString &close, bool dayOff = false)
{
    return {"MODE_DRULIO_HALL_WORK_TIME_" + name, dayOff, open, close};
}

/// In hours, as "12-23.5". March 2026 has its first Monday on the 2nd.
QString window(const std::optional<QList<WorkDayObject>> &hours, int dayOfWeek, QTime time)
{
    // Day 1 gives Monday the 2nd and day 7 Sunday the 8th.
    const auto found = pickUpWindow(hours, QDateTime(QDate(2026, 3, 1 + dayOfWeek), time));
    return found ? QString("%1-%2").arg(found->startTime / 3600.0).arg(found->endTime / 3600.0, 0, 'g', 4) : "day off";
}

} // namespace

class PickUpWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheOpeningHours_data()
    {
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("window");
        // Friday closes at 2:00 the next day, which is 24 + 2 = 26. The window starts now, with
        // the 59 seconds dropped.
        QTest::newRow("open past midnight") << 5 << QTime(11, 0, 59) << "11-26";
        // Saturday at 0:30 still belongs to Friday's night, hence 24.5.
        QTest::newRow("in yesterday's night") << 6 << QTime(0, 30) << "24.5-26";
        // The closing minute is no longer part of the night, so Saturday's own hours apply. Of its
        // two rows the later one counts.
        QTest::newRow("as yesterday ends") << 6 << QTime(2, 0) << "12-23";
        // The start is now and lies after the end, which is how a venue already closed for the day
        // shows.
        QTest::newRow("after closing") << 6 << QTime(23, 30) << "23.5-23";
        QTest::newRow("day off") << 7 << QTime(12, 0) << "day off";
        QTest::newRow("no row") << 1 << QTime(12, 0) << "day off";
        // The row exists but its closing time cannot be read, so the window runs from now to
        // midnight.
        QTest::newRow("unreadable times") << 2 << QTime(12, 0) << "12-24";
    }

    void followsTheOpeningHours()
    {
        QFETCH(int, dayOfWeek);
        QFETCH(QTime, time);
        const QList<WorkDayObject> hours{
            day("SATURDAY", "1:00", "2:00"),   day("TUESDAY", "13", "20:xx"),         day("FRIDAY", "10:00", "02:00"),
            day("SATURDAY", "12:00", "23:00"), day("SUNDAY", "10:00", "22:00", true),
        };
        QTEST(window(hours, dayOfWeek, time), "window");
    }

    void withoutReadableHoursItIsTheRestOfTheDay()
    {
        QCOMPARE(window(std::nullopt, 1, {18, 45}), "18.75-23.98");
        // A day off without times and a code without the prefix are not usable rows, so the result
        // is the same as with no table: from now to 23:59, or 23.98 hours.
        QCOMPARE(window(QList{day("MONDAY", "", "", true), WorkDayObject{"FRIDAY"}}, 1, {18, 45}), "18.75-23.98");
    }
};

QTEST_GUILESS_MAIN(PickUpWindowTest)
#include "PickUpWindowTest.moc"
