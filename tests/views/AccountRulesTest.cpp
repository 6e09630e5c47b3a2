/*
 * Checks the rules behind the account pages: the period heading of a past order, the rows of the
 * order list, whether an order can be repeated with today's menu, and the text of an address.
 * Slots with a _data partner run once for each row of its table, and QFETCH or QTEST picks the
 * columns by name, so names and types must agree in both. The order list is the one case that
 * needs a frame with its dispatcher, basket, user and clock.
 */
#include "support/LoadedVenue.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"
#include "views/account/MyAddresses.h"
#include "views/account/MyOrdersFrame.h"
#include "views/account/OrderHistory.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Text that fails to parse gives an empty object and no error, so a typo in a table row looks like
// an order or address without fields.
QJsonObject parse(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

class AccountRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headings_data()
    {
        constexpr int day = 24 * 60;
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("minutesOld");
        QTest::addColumn<QString>("period");
        // A moment still to come counts as now, as does one up to 60 minutes old, even across
        // midnight.
        QTest::newRow("ahead of the clock") << QTime(13, 0) << -day << "now";
        QTest::newRow("an hour, before midnight") << QTime(0, 30) << 60 << "now";
        QTest::newRow("over an hour") << QTime(13, 0) << 61 << "today";
        QTest::newRow("over an hour, before midnight") << QTime(0, 30) << 61 << "yesterday";
        // 25 hours before 00:30 on the 11th is 23:30 on the 9th: two dates back, though little
        // more than a day has passed.
        QTest::newRow("by the calendar") << QTime(0, 30) << day + 60 << "beforeYesterday";
        QTest::newRow("7 days") << QTime(13, 0) << 7 * day << "onWeek";
        // Both longer limits include their last minute: 30 days exactly is still onMonth, one
        // minute more is earlier.
        QTest::newRow("30 days") << QTime(13, 0) << 30 * day << "onMonth";
        QTest::newRow("older") << QTime(13, 0) << 30 * day + 1 << "earlier";
    }

    void headings()
    {
        QFETCH(QTime, now);
        QFETCH(int, minutesOld);
        QFETCH(QString, period);
        const QDateTime moment(QDate(2026, 2, 11), now);
        // The order's time goes in as UTC and the clock as local time, so heading() must convert
        // before it compares dates.
        QCOMPARE(OrderHistory::heading(moment.toUTC().addSecs(-60LL * minutesOld), moment),
                 "RootMyOrders.label.title." + period + "Block");
    }

    void listsMisshapenAndUnsortedOrders()
    {
        LoadedVenue venue;
        MainEventDispatcher dispatcher;
        BasketData basket(venue.place);
        User user(venue.place, basket);
        const FakeClock clock;
        MyOrdersFrame frame(dispatcher, venue.place, clock, user);
        const auto order = [](const char *id, const char *time, bool hasProperties = true) {
            return HistoryOrderObject{.orderId = {id}, .createTimeUTC = time, .hasProperties = hasProperties};
        };
        frame.setVisible(true);
        // Order 1 has no properties and gets no row. The time of order 2 cannot be read, so its
        // row has neither date nor heading.
        frame.addNewItems({order("1", "2026-03-11 12:00:00", false), order("2", "soon"),
                           order("3", "2020-03-05 11:00:00"), order("4", "2026-03-06 11:00:00"),
                           order("5", "2020-01-05 11:00:00")});

        QStringList rows;
        for (int i = 0; i < frame.rows()->count(); ++i) {
            const auto row = frame.rows()->index(i).data(Qt::UserRole).value<OrderRow>();
            // The two-argument arg() fills both places in one pass, so a percent sign in the title
            // is not taken for a place. trimmed() drops the blank left by an empty heading.
            rows.append(QString("%1 %2 %3").arg(row.pos).arg(row.title, row.heading.section('.', -1)).trimmed());
        }
        // Rows keep the order of arrival. Order 5 falls in the same period as order 3, and that
        // heading is not repeated although order 4 stands between them.
        QCOMPARE(rows,
                 QStringList(
                     {"1 #2", "2 #3 / 05.03.2020 earlierBlock", "3 #4 / 06.03.2026 onWeekBlock", "4 #5 / 05.01.2020"}));
    }

    void repeats_data()
    {
        QTest::addColumn<QString>("syncSystem");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("repeatable");
        const QString own = R"("items": [{"productId": "soup"}])";
        const QString linked = R"("orderType": "pos", "items": [{"properties": {"externalId": "x1"}})";
        const auto plain = [](const char *dish) { return QString(R"("items": [{"productId": "%1"}])").arg(dish); };
        QTest::newRow("no link") << "" << own << true;
        // The key matters, not only its text: an order without orderType can be repeated, one with
        // an empty orderType cannot.
        QTest::newRow("blank type") << "" << own + R"(, "orderType": "")" << false;
        QTest::newRow("from before the link") << "pos" << own << false;
        QTest::newRow("no products") << ""
                                     << "" << false;
        QTest::newRow("modifiers") << ""
                                   << R"("items": [{"productId": "soup", "modifiers": [{}]}])" << false;
        QTest::newRow("linked") << "pos" << linked + "]" << true;
        // The second product has no external id; that the menu knows it as soup does not help once
        // the venue is linked.
        QTest::newRow("one unmapped") << "pos" << linked + R"(, {"productId": "soup"}])" << false;
        // Dishes that have options today, ordered without them.
        QTest::newRow("a group that asks for a choice") << "" << plain("stew") << false;
        QTest::newRow("a single option that must be taken") << "" << plain("cabbage rolls") << false;
        QTest::newRow("an option chosen from the start") << "" << plain("steak") << false;
        QTest::newRow("options that are all optional") << "" << plain("pie") << true;
    }

    void repeats()
    {
        QFETCH(QString, syncSystem);
        QFETCH(QString, order);
        const LoadedVenue venue(R"({"syncSystem": ")" + syncSystem.toUtf8() + R"(", "modules": {"C": {
            "sections": {"sauces": {"id": "sauces", "elementsAsArray": ["sauce"]}},
            "elements": {"soup": {"id": "soup", "externalId": "x1"}, "stew": {"id": "stew"},
                         "cabbage rolls": {"id": "cabbage rolls"}, "steak": {"id": "steak"}, "pie": {"id": "pie"},
                         "sauce": {"id": "sauce", "section_id": "sauces"}, "pot": {"id": "pot", "price": 30}}}},
            "modifier": {
                "stew": [{"id": "sauces", "modifierType": "group", "minAmount": 1, "maxAmount": 1, "required": "1"}],
                "cabbage rolls": [{"id": "pot", "modifierType": "simple", "minAmount": 1, "maxAmount": 1,
                                   "required": "1"}],
                "steak": [{"id": "sauces", "modifierType": "group", "minAmount": 1, "maxAmount": 1, "required": "1",
                           "children": [{"id": "sauce", "minAmount": 1, "maxAmount": 1}]}],
                "pie": [{"id": "sauces", "modifierType": "group", "maxAmount": 1, "required": "0"},
                        {"id": "pot", "modifierType": "simple", "maxAmount": 1, "required": "0"}]}})");
        // Table rows hold just the inside of the object; the braces are added here, and the empty
        // row becomes an order without fields.
        QTEST(OrderHistory::canRepeat(HistoryOrderObject::fromJson(parse('{' + order + '}')), venue.place),
              "repeatable");
    }

    void writesAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("houseCaption");
        QTest::addColumn<QString>("text");
        const QString whole = R"({"city": "C", "area": "A", "street": "S", "house": 5, "flat": "7", "floor": "2"})";
        QTest::newRow("whole") << whole << "д. "
                               << "C, A\nS, д. 5, кв. 7";
        QTest::newRow("a caption without its blank") << whole << "h"
                                                     << "C, A\nS, h 5, кв. 7";
        // The city's comma and line break stay although nothing follows; without a city, as in the
        // next row, there is no such line.
        QTest::newRow("city") << R"({"city": "C"})"
                              << "д. "
                              << "C, \n";
        QTest::newRow("street and house") << R"({"street": "S", "house": "5"})"
                                          << "д. "
                                          << "S, д. 5";
        QTest::newRow("nothing") << "{}"
                                 << "д. "
                                 << "";
    }

    void writesAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, houseCaption);
        Translates texts;
        texts.setData(Translates::Table{
            {"ru_RU", {{"RootMyAddresses.address.house", houseCaption}, {"RootMyAddresses.address.flat", "кв. "}}}});
        QTEST(MyAddresses::textOf({parse(address)}, texts), "text");
    }
};

QTEST_GUILESS_MAIN(AccountRulesTest)
#include "AccountRulesTest.moc"
