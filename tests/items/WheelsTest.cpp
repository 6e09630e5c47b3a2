/*
 * Checks how the three wheels of the time and date picker move together and where they refuse to
 * turn. after() plays a string of turns on a copy of the wheels and returns the three values, so
 * each check starts from the wheels as they were built.
 */
#include "items/shell/Wheels.h"
#include "tools/DateTime.h"

#include <QTest>

namespace {

/// Each letter turns one wheel by a step: "ABC" the three wheels up, "abc" down.
QString after(Wheels wheels, const QString &turns)
{
    for (const QChar turn : turns) {
        // 'A' is wheel 0, 'B' wheel 1 and 'C' wheel 2; the case of the letter gives the direction.
        wheels.turn(turn.toUpper().unicode() - 'A', turn.isUpper() ? 1 : -1);
    }
    const PickerResultObject values = wheels.values();
    return QString("%1 %2 %3").arg(values.first).arg(values.second).arg(values.third);
}

} // namespace

class WheelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void time_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<QString>("shown");

        const auto row = [](const char *name, const char *start, const char *end, const char *turns,
                            const char *shown) { QTest::newRow(name) << start << end << turns << shown; };
        // The minute wheel moves by ten: 13:47, 13:57, 14:07.
        row("minutes carry into the hour", "13:47", "23:00", "BB", "14 7 0");
        row("not before the start", "13:47", "23:00", "ab", "13 47 0");
        row("back to the start itself", "13:47", "23:00", "Aa", "13 47 0");
        // B gives 22:27. A would then give 23:27, past the end, and the time is left alone instead
        // of being cut to 23:00.
        row("a step that does not fit is refused whole", "22:17", "23:00", "BA", "22 27 0");
        // Hours past 24 belong to the next day: 25:00 goes to 26:00 and 27:00, and the third turn
        // is refused, which shows as 3.
        row("up to the end itself", "25:00", "27:00", "AAA", "3 0 0");
        row("across midnight", "23:50", "26:00", "B", "0 0 0");
        row("a window that ends before it starts", "15:00", "14:00", "AaBb", "15 0 0");
        row("the third wheel is idle", "13:00", "23:00", "C", "13 0 0");
    }

    void time()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, turns);
        QTEST(after({DateTime::timeInSeconds(start), DateTime::timeInSeconds(end)}, turns), "shown");
    }

    void date()
    {
        const Wheels wheels(QDate(2027, 1, 31));
        QCOMPARE(after(wheels, "abc"), "31 1 2027");
        QCOMPARE(after(wheels, "A"), "1 2 2027");
        // The year turns first, to 31 January 2028. The month then leads to February, which has no
        // 31st, so the day falls back to 29 in that leap year.
        QCOMPARE(after(wheels, "CB"), "29 2 2028");
    }
};

QTEST_APPLESS_MAIN(WheelsTest)
#include "WheelsTest.moc"
