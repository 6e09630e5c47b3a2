/*
 * Drives DutyTime with a timetable written as text and a clock set by hand, and checks whether it
 * reports open or closed, the next opening and the wait until then. Rig turns the text into
 * WorkDayObject rows and gives them to DutyTime, which is built over the fake clock and the
 * translated texts. Either can be changed afterwards through the rig, and the tests then ask the
 * same DutyTime again.
 */
#include "items/home/DutyTime.h"

#include "support/FakePlatform.h"
#include "tools/look/Theme.h"
#include "tools/look/Translates.h"

#include <QTest>

namespace {

const QStringList DAYS{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const QString WEEK = "Mon 10:00 22:00, Tue 10:00 22:00, Wed off, Thu 10:00 22:00, Fri 10:00 02:00, Sat 12:00 02:00, "
                     "Sun 12:00 20:00";

struct Rig {
    Rig(const QString &table, const QString &now)
    {
        texts.setData(Theme().translates());
        setTime(now);
        QList<WorkDayObject> rows;
        for (const QString &row : table.split(", ", Qt::SkipEmptyParts)) {
            // A row is a day with two times, or a day with "off". value() gives an empty string
            // for a missing word, so "Mon 10:00" arrives without a closing time, and an unknown
            // day has index -1 and turns into codeOf(0).
            const QStringList words = row.split(' ');
            rows.append({WorkDayObject::codeOf(int(DAYS.indexOf(words[0])) + 1), words.value(1) == "off",
                         words.value(1), words.value(2)});
        }
        hours.setData(rows);
    }

    void setTime(const QString &now)
    {
        const QDate monday(2026, 3, 9);
        clock.time = {monday.addDays(DAYS.indexOf(now.left(3))), QTime::fromString(now.mid(4), Qt::ISODate)};
    }

    FakeClock clock;
    Translates texts;
    // Built from the clock and the texts, so it has to stay declared after them.
    DutyTime hours{clock, texts};
};

} // namespace

class DutyTimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void status_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("answer");
        const auto add = [](const char *name, const QString &table, const QString &now, const QString &answer) {
            QTest::newRow(name) << table << now << answer;
        };

        add("the opening minute", WEEK, "Mon 10:00", "open||");
        // Seconds are dropped: 09:59:59 counts as 09:59, which leaves one minute.
        add("a minute before it", WEEK, "Mon 09:59:59", "closed|10:00|01 м.");
        // Friday's hours end at 02:00 on Saturday, and that whole minute still counts as open.
        add("the closing minute, after midnight", WEEK, "Sat 02:00:59", "open||");
        add("a minute after it", WEEK, "Sat 02:01", "closed|12:00|09 ч. 59 м.");
        add("Saturday runs into Sunday", WEEK, "Sun 01:00", "open||");
        add("over the week's end", WEEK, "Sun 21:00", "closed|Пн в 10:00|13 ч. ");
        add("over a day off", WEEK, "Tue 23:00", "closed|Чт в 10:00|35 ч. ");
        add("midnight to midnight", "Mon 00:00 00:00", "Tue 00:00", "open||");
        add("round the clock", "Mon 10:00 10:00", "Tue 09:00", "open||");
        add("into a day off", "Mon 18:00 03:00, Tue off", "Tue 02:30", "open||");
        // The first Monday row wins although 08:00 comes sooner, so the wait is 17 - 7 = 10 hours.
        add("the rows' order decides", "Mon 17:00 23:00, Mon 08:00 11:00", "Mon 07:00", "closed|17:00|10 ч. ");
        // From Tuesday 12:00 to Monday 09:05 is six days less 2 h 55 min: 144:00 - 2:55 = 141:05.
        add("days without a row", "Mon 9:05 22:00", "Tue 12:00", "closed|Пн в 09:05|141 ч. 05 м.");
        // The next opening is Monday again, seven days on, which is too far ahead to be announced.
        add("nothing within six days", "Mon 10:00 22:00", "Mon 23:00", "closed||");
        add("an eighth row", WEEK + ", Wed 11:00 12:00", "Wed 11:30", "open||");
        add("unreadable rows", "Mon 10 22:00, Mon 10:00, Any 10:00 22:00", "Mon 12:00", "closed||");
        add("no rows", "", "Mon 12:00", "closed||");
    }

    void status()
    {
        QFETCH(QString, table);
        QFETCH(QString, now);
        Rig rig(table, now);
        const QString state = rig.hours.isWorking() ? "open" : "closed";
        QTEST(QStringList({state, rig.hours.openTime(), rig.hours.timeToWait()}).join('|'), "answer");
    }

    void aTextThatLacksAPlaceholderIsNotUsed()
    {
        // At 09:00 the venue opens the same day and at 23:00 on the next, so the two calls need
        // different texts. The first has no place for the minutes, the second none for the day.
        Rig rig(WEEK, "Mon 09:00");
        rig.texts.setData(Translates::Table{{"ru_RU",
                                             {{"DutyTime.message.openedAt", "at [%START_HOURS%]"},
                                              {"DutyTime.message.openedAtDay", "[%START_HOURS%]:[%START_MINUTES%]"}}}});
        QCOMPARE(rig.hours.openTime(), "");
        rig.setTime("Mon 23:00");
        QCOMPARE(rig.hours.openTime(), "");
    }

    void theStatusFollowsTheClock()
    {
        Rig rig(WEEK, "Sun 20:00:59");
        QVERIFY(!rig.hours.isClosed());
        rig.setTime("Sun 20:01");
        QTRY_VERIFY_WITH_TIMEOUT(rig.hours.isClosed(), 20'000);
    }

    void sevenLinesShowAndADayOffIsBlank()
    {
        // The eighth row counts for the status, as "an eighth row" shows above, but gets no line
        // here.
        Rig rig(WEEK + ", Wed 11:00 12:00", "Mon 12:00");
        const RecordModel &days = *rig.hours.days();
        const auto line = [&days](int row) {
            const auto day = days.data(days.index(row), Qt::UserRole).value<DutyDay>();
            return day.name + day.openTime + day.closeTime;
        };
        QCOMPARE(days.count(), 7);
        QCOMPARE(line(2), "");
        QCOMPARE(line(4), "Пт10:0002:00");
    }
};

QTEST_GUILESS_MAIN(DutyTimeTest)
#include "DutyTimeTest.moc"
