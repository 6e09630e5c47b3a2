/*
 * Exercises the basket from the first entry to the answered order: how entries merge into lines,
 * what a line costs, what an order carries and what is taken out afterwards. A line is told apart
 * by its dish and a key for the chosen options. dataAsArray hands out that key as `modifiers`, and
 * a test passes it back as `modifierKey` to reach the same line without repeating the options.
 * Each test fills a basket of its own on the shared venue.
 */
#include "tools/guest/BasketData.h"

#include "support/LoadedVenue.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

class BasketDataTest : public QObject
{
    Q_OBJECT

    LoadedVenue m_venue{R"({"modules": {"C": {"elements": {"5": {"id": 5, "name": "pizza.name"}}}}})"};

private Q_SLOTS:
    void lineKeepsItsFirstPrice()
    {
        BasketData basket(m_venue.place);
        const ModifierMapObject cheese{{.id = {"cheese"}, .amount = 1}};
        basket.addElement({.id = "d", .price = 20'000, .count = 3, .modifiers = cheese, .totalPrice = 25'000});
        // A count of 0 adds one unit, and the new total price is ignored because the line exists
        // already. With the next entry, which finds the line by its key, it holds 3 + 1 + 1 = 5
        // units at 25'000; the plain dish makes a second line at 20'000, together 145'000.
        basket.addElement({.id = "d", .price = 20'000, .count = 0, .modifiers = cheese, .totalPrice = 99'900});
        basket.addElement({.id = "d", .modifierKey = basket.dataAsArray()[0].modifiers});
        basket.addElement({.id = "d", .price = 20'000});
        QCOMPARE(basket.length(), 2);
        QCOMPARE(basket.amount("d"), 6);
        QCOMPARE(basket.totalPriceOf("d"), 145'000);

        QCOMPARE(Money::lessPercent(basket.kopecks(), 10), 130'500);
        basket.clear();
        QCOMPARE(basket.totalAmount(), 0);
        QCOMPARE(basket.kopecks(), 0);
    }

    void emptyLinesStayUntilSweptAway()
    {
        BasketData basket(m_venue.place);
        for (const char *id : {"a", "b", "c"}) {
            basket.addElement({.id = id, .price = 1000});
        }
        QSignalSpy changes(&basket, &BasketData::changed);
        // Only the first removal changes something: the second finds the line at 0 already, and
        // the third finds no line.
        for (const char *id : {"b", "b", "unknown"}) {
            basket.removeElement({.id = id});
        }
        QCOMPARE(changes.size(), 1);
        QCOMPARE(basket.length(), 3);
        // The line at 0 still shows, but no order carries it.
        QCOMPARE(basket.products().size(), 2);
        QCOMPARE(basket.products().last().id, "c");

        basket.removeZeroItems();
        // Sweeping out b moves c from position 2 to 1. The entry has no price, so c keeps its
        // 1000: two of c and one of a make 3000.
        basket.addElement({.id = "c"});
        QVERIFY(!basket.item("b", BasketData::SIMPLE));
        QCOMPARE(basket.item("c", BasketData::SIMPLE)->position, 1);
        QCOMPARE(basket.item("c", BasketData::SIMPLE)->amount, 2);
        QCOMPARE(basket.kopecks(), 3000);
    }

    void differentChoicesNeverShareALineOrItsOptions()
    {
        const auto option = [](const char *id, int amount, const char *group = "") {
            return ModifierEntryObject{.id = {id}, .amount = amount, .groupId = {group}};
        };
        // Each choice is a trap for a careless key. Ids and amounts run together would give 111111
        // for both of the first two. The third and fourth differ only in which group has the
        // option, and the fifth is the fourth in another order, which still counts as a line of
        // its own.
        const QList<ModifierMapObject> choices{
            {option("1", 1), option("11", 11)},
            {option("1", 11), option("11", 1)},
            {option("a", 1, "left"), option("a", 0, "right")},
            {option("a", 0, "left"), option("a", 1, "right")},
            {option("a", 1, "right"), option("a", 0, "left")},
            {},
        };
        BasketData basket(m_venue.place);
        for (const ModifierMapObject &choice : choices) {
            basket.addElement({.id = "d", .modifiers = choice});
        }
        // An empty choice and no choice at all are different too, so six choices and this entry
        // make seven lines.
        basket.addElement({.id = "d"});
        QCOMPARE(basket.length(), choices.size() + 1);

        basket.clear();
        for (const char *dish : {"x", "y"}) {
            // Both dishes have the same option id and amount and differ in the external id alone,
            // so options shared between lines would show the wrong one.
            basket.addElement({.id = dish, .modifiers = {{{.id = {"a"}, .amount = 1, .externalId = {dish}}}}});
        }
        QCOMPARE(basket.products()[0].modifiers[0].externalId.text, "x");

        // The key belongs to a line of dish x, so for dish z it adds nothing and the length stays
        // 2.
        basket.addElement({.id = "z", .price = 300, .modifierKey = basket.dataAsArray()[0].modifiers});
        QCOMPARE(basket.length(), 2);
    }

    void absurdValuesDoNotOverflow()
    {
        BasketData basket(m_venue.place);
        // The second "a" raises a line that is already at the largest count. A sum that wrapped
        // round would turn negative or differ from the sum of its lines.
        for (const char *id : {"a", "b", "a"}) {
            basket.addElement({.id = id, .price = Json::kopecks(1e300), .count = std::numeric_limits<int>::max()});
        }
        QVERIFY(basket.totalAmount() > 0 && basket.kopecks() > 0);
        QCOMPARE(basket.kopecks(), basket.totalPriceOf("a") + basket.totalPriceOf("b"));
    }

    void aUnitsPriceWithItsOptionsIsHeldAsAPriceRead()
    {
        BasketData basket(m_venue.place);
        const ModifierMapObject cheese{{.id = {"cheese"}, .amount = 1}};
        // The price of one unit is held to MAX_PRICE either way before it is multiplied by the
        // count; doubling the largest qint64 would overflow. The two lines then cancel out to 0.
        basket.addElement(
            {.id = "d", .count = 2, .modifiers = cheese, .totalPrice = std::numeric_limits<qint64>::max()});
        basket.addElement(
            {.id = "e", .count = 2, .modifiers = cheese, .totalPrice = std::numeric_limits<qint64>::min()});
        QCOMPARE(basket.totalPriceOf("d"), 2 * Json::MAX_PRICE);
        QCOMPARE(basket.totalPriceOf("e"), -2 * Json::MAX_PRICE);
        QCOMPARE(basket.kopecks(), 0);
    }

    void productsOnTheWire()
    {
        BasketData basket(m_venue.place);
        // The flag beside "9" makes that id a JSON number, while "o" stays a string. The option
        // without an amount is left out of the order, and so are fields that were not given. The
        // price of 9950 kopecks goes out as 99.5.
        const ModifierMapObject options{
            {.id = {"9", true}, .amount = 2, .externalId = {"x9"}, .name = "n9"},
            {.id = {"skipped"}},
            {.id = {"o"}, .amount = 1, .name = "no", .groupId = {"g"}, .externalGroupId = {"xg"}, .groupName = "ng"},
        };
        basket.addElement({.id = "5", .count = 2, .modifiers = options, .totalPrice = 9950});
        const auto expected = QJsonDocument::fromJson(R"({
            "id": 5, "amount": 2, "price": 99.5, "position": 0, "name": "pizza.name", "modifiers": [
                {"id": 9, "amount": 2, "externalId": "x9", "name": "n9"},
                {"id": "o", "amount": 1, "name": "no", "groupId": "g", "externalGroupId": "xg", "groupName": "ng"}]})");
        QCOMPARE(basket.products()[0].toJson(), expected.object());
        QCOMPARE(OrderProductObject::fromJson(expected.object()).toJson(), expected.object());
    }

    // The order carries two of a and one of b with options. `left` lists id and amount of the
    // remaining lines, with a star for a line with options. In the second row a rises to 3 and
    // loses 2, c was not in the order, and b is at 0 already, which leaves 10 + 30 = 40.
    void anOrderTakesOutWhatItCarried_data()
    {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QString>("left");
        QTest::addColumn<qint64>("price");
        QTest::newRow("nothing") << QStringList() << "" << qint64(0);
        QTest::newRow("added and lowered") << QStringList{"a", "c", "-b"} << "a1 c1" << qint64(40);
        QTest::newRow("the dish without its options") << QStringList{"b"} << "b1" << qint64(30);
        // Going down to 0 and up to 3 again keeps no memory of the order: its 2 are taken from the
        // 3, and 1 is left.
        QTest::newRow("lowered and raised") << QStringList{"-a", "-a", "a", "a", "a"} << "a1" << qint64(10);
    }

    void anOrderTakesOutWhatItCarried()
    {
        QFETCH(QStringList, meanwhile);
        BasketData basket(m_venue.place);
        const BasketEntry a{.id = "a", .price = 10};
        // Option p has no amount, so it does not travel with the order, yet the product that comes
        // back must still match the line made with it.
        const ModifierMapObject options{{.id = {"o"}, .amount = 1}, {.id = {"p"}}};
        basket.addElement(a);
        basket.addElement(a);
        basket.addElement({.id = "b", .price = 30, .modifiers = options, .totalPrice = 20});
        // As the order went out and as its answer brings it back.
        QList<OrderProductObject> sent;
        for (const OrderProductObject &product : basket.products()) {
            sent.append(OrderProductObject::fromJson(product.toJson()));
        }

        for (const QString &step : meanwhile) {
            if (step == "-a") {
                basket.removeElement(a);
            } else if (step == "-b") {
                // The line of b is the second one, as a was added first. Its key is needed because
                // a plain b would mean another line.
                basket.removeElement({.id = "b", .modifierKey = basket.dataAsArray()[1].modifiers});
            } else {
                basket.addElement(step == "a" ? a : BasketEntry{.id = step, .price = 30});
            }
        }
        QSignalSpy changes(&basket, &BasketData::changed);
        basket.takeOut(sent);

        QStringList left;
        int units = 0;
        for (const BasketLineObject &line : basket.dataAsArray()) {
            // The remaining lines must be numbered from 0 without gaps.
            QCOMPARE(line.position, left.size());
            left.append(line.id + QString::number(line.amount) + (basket.getModifiers(line).isEmpty() ? "" : "*"));
            units += line.amount;
        }
        QTEST(left.join(' '), "left");
        QCOMPARE(basket.totalAmount(), units);
        QTEST(basket.kopecks(), "price");
        // Taking out several products is announced as one change.
        QCOMPARE(changes.size(), 1);

        if (left.isEmpty()) {
            basket.takeOut(sent);
            QCOMPARE(changes.size(), 1); // Nothing was left to take, so nothing changed.
        }
    }
};

QTEST_GUILESS_MAIN(BasketDataTest)
#include "BasketDataTest.moc"
