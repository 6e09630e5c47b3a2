/*
 * Pins down the edges of the time, date and distance helpers, such as malformed text, negative
 * durations and leap years.
 */
#include "tools/DateTime.h"
#include "tools/mMath.h"

#include <QTest>

using namespace DateTime;

class DateTimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timesOfDay()
    {
        QCOMPARE(timeInSeconds("09:05"), 9 * HOUR + 5 * MINUTE);
        QCOMPARE(timeInSeconds("9"), -1);
        QCOMPARE(timeInSeconds("12:30:45"), 12 * HOUR);
        QVERIFY(timeInSeconds("596523:00") <= 365 * DAY);
        // Hours do not wrap at a day: 26 hours stay 26, and the 7 minutes are padded to 07.
        QCOMPARE(toSting(getHours(26 * HOUR + 7 * MINUTE)) + toSting(getMinutes(26 * HOUR + 7 * MINUTE)), "2607");
        QCOMPARE(getHours(-2 * HOUR), 0);
        QCOMPARE(getMinutes(-MINUTE), 0);
        QCOMPARE(startMinutes(50, 15), 0);
    }

    void dates()
    {
        QCOMPARE(sqlTimeStampToDate("at 2016-3-01 18:05:00.5"), QDateTime({2016, 3, 1}, {18, 5}, Qt::UTC));
        QVERIFY(!sqlTimeStampToDate("2016-03-01T18:05:00").isValid());
        QVERIFY(!sqlTimeStampToDate("2016-03-01 25:05:00").isValid());
        QCOMPARE(dayInMonth(1, 2016), 29);
        // Months count from 0, so 1 is February. 1900 is divisible by 100 but not by 400 and has
        // no leap day.
        QCOMPARE(dayInMonth(1, 1900), 28);
    }

    void numbers()
    {
        QCOMPARE(mMath::mod(7, 3), 1);
        QCOMPARE(mMath::mod(-65, 60), -65);
        QCOMPARE(mMath::distanceByDegrees(0, 30, 90, 10), mMath::EARTH_RADIUS * M_PI / 2);
    }
};

QTEST_GUILESS_MAIN(DateTimeTest)
#include "DateTimeTest.moc"
