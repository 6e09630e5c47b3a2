/*
 * Checks what stands between a filled basket and a sent order: the delivery price and minimum, the
 * verdict on sending, which pick-up times count, and how the form and the user exchange choices.
 * OrderCost::delivery(), OrderCheck::verdict() and StreetIndex are tried directly from tables.
 * Most form tests go through Form, which loads a venue, shows the checkout frame and records the
 * commands from the dispatcher, so that a test can change fields, call send() and compare what was
 * sent.
 */
#include "support/LoadedVenue.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/OrderCheck.h"
#include "tools/guest/User.h"
#include "views/checkout/OrderFrame.h"
#include "views/checkout/StreetIndex.h"

#include <QTest>

using PriceRow = OrderCost::DeliveryRow;
using MinimumRow = OrderCost::MinimumRow;
using Verdict = OrderCheck::Verdict;
using Entry = OrderCheck::Entry;

namespace {

/// The checkout form without its view, with a dish of 500 in the basket.
struct Form : LoadedVenue {
    // Phone and name are set so that send() gets past them to whatever a test leaves out. The
    // basket entry brings its own price, since none of the venues used here defines soup.
    explicit Form(const QByteArray &json)
        : LoadedVenue(json)
    {
        QObject::connect(&dispatcher, &MainEventDispatcher::command, [this](const MainEvent &event) {
            // Turns a command into one string, such as "SHOW_MESSAGE" followed by its text.
            // trimmed() removes the blank when the value has no text, which leaves "SEND_AN_ORDER"
            // alone.
            sent.append((event.operation + ' ' + event.value.toString()).trimmed());
        });
        basket.addElement({.id = "soup", .price = 50'000});
        user.phone = "79990000001";
        user.name = "Олег";
        frame.setVisible(true);
        sent.clear(); // The showing asks for the phone's discount.
    }

    QString send()
    {
        frame.send();
        // Hands over the commands and empties the list, so a second send() reports its own and not
        // those of the first.
        return std::exchange(sent, {}).join(", ");
    }

    // The order of these members matters: user is built on basket, frame on dispatcher, basket,
    // user and clock, and fields refers into frame.
    MainEventDispatcher dispatcher;
    BasketData basket{place};
    User user{place, basket};
    FakeClock clock;
    OrderFrame frame{dispatcher, place, texts, basket, user, clock};
    OrderFields &fields = *frame.fields();
    QStringList sent;
};

void type(InputObject &field, const QString &text)
{
    field.edit(text, static_cast<int>(text.size()));
}

QStringList namesOf(const QList<StreetObject> &streets)
{
    QStringList names;
    std::ranges::transform(streets, std::back_inserter(names), &StreetObject::name);
    return names;
}

} // namespace

class CheckoutRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deliveryTerms_data()
    {
        using Area = std::optional<AreaObject>;
        QTest::addColumn<CityObject>("city");
        QTest::addColumn<Area>("area");
        QTest::addColumn<qint64>("goods"); // In kopecks, as all sums below.
        QTest::addColumn<OrderCost>("expected");
        const auto city = [](double minimum, double price) {
            return CityObject{{}, "city", Json::kopecks(minimum), Json::kopecks(price)};
        };
        const auto area = [](double minimum, double price) {
            return Area({{}, {}, "area", Json::kopecks(minimum), Json::kopecks(price)});
        };
        const auto terms = [](qint64 minimum, qint64 price, PriceRow priceRow, MinimumRow minimumRow = {}) {
            return OrderCost{
                .minOrderPrice = minimum, .deliveryPrice = price, .deliveryRow = priceRow, .minimumRow = minimumRow};
        };

        // The area's terms win over the city's. At 999.99 the goods miss the minimum of 1000 by
        // one kopeck, so the delivery costs 200; at exactly 1000, in the next row, it is free.
        QTest::newRow("below free delivery") << city(5000, 900) << area(1000, 200) << qint64(99'999)
                                             << terms(100'000, 20'000, PriceRow::Charged, MinimumRow::ForFreeDelivery);
        QTest::newRow("just free") << city(0, 0) << area(1000, 200) << qint64(100'000)
                                   << terms(100'000, 0, PriceRow::Free);
        // Without a delivery price the minimum changes its meaning: it is the least sum for an
        // order to be delivered at all, not the sum that makes delivery free.
        QTest::newRow("below the minimum") << city(0, 0) << area(1500, 0) << qint64(100'000)
                                           << terms(150'000, 0, PriceRow::Hidden, MinimumRow::ForDelivery);
        QTest::newRow("minimum met") << city(0, 0) << area(1500, 0) << qint64(150'000)
                                     << terms(150'000, 0, PriceRow::Free);
        // A zero in the area means that the city's figure applies, here 700 and 90. The next row
        // shows that minimum and price are taken separately.
        QTest::newRow("the city fills in") << city(700, 90) << area(0, 0) << qint64(10'000)
                                           << terms(70'000, 9'000, PriceRow::Charged, MinimumRow::ForFreeDelivery);
        // A minimum of -1 is kept, as -100 kopecks, and stands for none: goods of 800 would pass
        // the city's 700, yet delivery is still charged.
        QTest::newRow("the area has no minimum")
            << city(700, 90) << area(-1, 0) << qint64(80'000) << terms(-100, 9'000, PriceRow::Charged);
        // A default area means that the city has areas and none is chosen yet, so no terms are
        // given. An absent one, as in the next row, means a city without areas, and the city's own
        // terms hold.
        QTest::newRow("no area chosen") << city(700, 90) << Area(AreaObject()) << qint64(10'000)
                                        << terms(0, 0, PriceRow::Hidden);
        QTest::newRow("city without areas")
            << city(0, 200) << Area() << qint64(900'000) << terms(0, 20'000, PriceRow::Charged);
        QTest::newRow("a price below zero")
            << city(0, -50) << Area() << qint64(10'000) << terms(0, 0, PriceRow::Hidden);
        QTest::newRow("a price in kopecks")
            << city(0, 99.5) << Area() << qint64(10'000) << terms(0, 9'950, PriceRow::Charged);
    }

    void deliveryTerms()
    {
        QFETCH(CityObject, city);
        QFETCH(std::optional<AreaObject>, area);
        QFETCH(qint64, goods);
        QFETCH(OrderCost, expected);
        const auto terms = OrderCost::delivery(city, area ? &*area : nullptr, goods);
        QCOMPARE(terms.minOrderPrice, expected.minOrderPrice);
        QCOMPARE(terms.deliveryPrice, expected.deliveryPrice);
        QCOMPARE(terms.deliveryRow, expected.deliveryRow);
        QCOMPARE(terms.minimumRow, expected.minimumRow);
    }

    void sendButton_data()
    {
        QTest::addColumn<OrderCheck>("check");
        QTest::addColumn<Verdict>("verdict");
        const auto courier = [](qint64 sumToPay, qint64 minimum, qint64 price) {
            return OrderCost{.byCourier = true, .minOrderPrice = minimum, .deliveryPrice = price, .sumToPay = sumToPay};
        };
        const QList<Entry> name{Entry::Name};
        // Units, phone, missing entries, pay system, delivery system, cost.
        QTest::newRow("basket first") << OrderCheck{0, false, name, 0, 1, courier(0, 900, 0)} << Verdict::EmptyBasket;
        // From row to row the fault just reported is mended and the later ones stay, so the rows
        // pin down which verdict comes first when several apply.
        QTest::newRow("then the phone") << OrderCheck{1, false, name, 0, 1, courier(500, 900, 0)} << Verdict::NoPhone;
        QTest::newRow("then the fields") << OrderCheck{1, true, name, 0, 1, courier(500, 900, 0)}
                                         << Verdict::EmptyFields;
        QTest::newRow("then the payment")
            << OrderCheck{1, true, {}, 0, 1, courier(500, 900, 0)} << Verdict::NoPaySystem;
        QTest::newRow("no delivery") << OrderCheck{1, true, {}, 1, 0, {}} << Verdict::NoDeliverySystem;
        QTest::newRow("below the minimum")
            << OrderCheck{1, true, {}, 1, 1, courier(500, 900, 0)} << Verdict::BelowMinimum;
        QTest::newRow("below free") << OrderCheck{1, true, {}, 1, 1, courier(900, 1000, 200)}
                                    << Verdict::BelowFreeDelivery;
        // The minimum is held against the sum to pay, so 1000 is enough even if 200 of it is the
        // delivery price.
        QTest::newRow("delivery makes it up")
            << OrderCheck{1, true, {}, 1, 1, courier(1000, 1000, 200)} << Verdict::Send;
        QTest::newRow("pick-up") << OrderCheck{1, true, {}, 2, 2, {.sumToPay = 500}} << Verdict::Send;
    }

    void sendButton()
    {
        QFETCH(OrderCheck, check);
        QTEST(check.verdict(), "verdict");
    }

    void aPickUpTimeCountsWhileItIsToCome_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("missing");
        const QDateTime evening({2026, 3, 11}, {23, 0});
        const QDateTime night({2026, 3, 12}, {0, 30});
        QTest::newRow("later tonight") << evening << "23:30" << false;
        QTest::newRow("this very minute") << evening << "23:00" << false;
        QTest::newRow("passed") << evening << "22:59" << true;
        // 01:30 is read as the coming night, because Wednesday's hours run until 2:00; 02:30 falls
        // after closing and counts as missing.
        QTest::newRow("past midnight") << evening << "01:30" << false;
        QTest::newRow("after closing") << evening << "02:30" << true;
        // At 00:30 on Thursday the venue is still in Wednesday's hours, so 01:00 lies ahead
        // although Thursday opens at 10:00.
        QTest::newRow("after midnight, yesterday's hours") << night << "01:00" << false;
        QTest::newRow("after midnight, passed") << night << "00:15" << true;
        QTest::newRow("none chosen") << evening << "" << true;
    }

    /// The venue is open from 10 to 2 at night.
    void aPickUpTimeCountsWhileItIsToCome()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, time);
        Form form(R"({"deliveriesData": [{"id": 1}, {"id": 2, "points": [{"id": 3, "name": "Касса"}]}],
            "workTimeTable": [
                {"dayWeekCode": "MODE_DRULIO_HALL_WORK_TIME_WEDNESDAY", "openTime": "10:00", "closeTime": "2:00"},
                {"dayWeekCode": "MODE_DRULIO_HALL_WORK_TIME_THURSDAY", "openTime": "10:00", "closeTime": "2:00"}]})");
        form.user.deliverySystem = DeliverySystemObject::PickUp;
        form.user.deliveryPoint = form.place.selfDelivery()->points.first();
        form.user.deliveryTime = time;
        const OrderCheck check = OrderCheck::of(form.basket, form.user, form.place, now);
        QTEST(check.missing.contains(Entry::Time), "missing");
        QVERIFY(!check.missing.contains(Entry::Point));
    }

    void aVenueWithoutCitiesTakesCourierOrders()
    {
        Form form(R"({"deliveriesData": [{"id": 1}], "settings": {
            "MODE_DRULIO_HALL_REQUIRED_INPUT_HOUSE": "N", "MODE_DRULIO_HALL_REQUIRED_INPUT_ENTRANCE": "Y",
            "MODE_DRULIO_HALL_ENABLE_FLOOR": "Y", "MODE_DRULIO_HALL_REQUIRED_INPUT_FLOOR": "Y"}})");
        const OrderCheck check = OrderCheck::of(form.basket, form.user, form.place, form.clock.now());
        // The entrance is set as required but, unlike the floor, has no ENABLE setting here, and
        // it is not asked for. The house is left out by its "N".
        QCOMPARE(check.missing, QList({Entry::Street, Entry::Floor}));
        QCOMPARE(form.fields.fieldsOf(check.missing), QList({&form.fields.streetInput, &form.fields.floorInput}));

        type(form.fields.streetInput, "Лесная");
        type(form.fields.floorInput, "2");
        QCOMPARE(form.send(), "SEND_AN_ORDER");
        QCOMPARE(form.user.street.name, "Лесная");
        QCOMPARE(form.user.paySystem, PaySystemObject::Cash);
    }

    void theOnlyCityIsChosenAndTheManagerNamesThePrice()
    {
        Form form(R"({"deliveriesData": [{"id": 1}], "cities": [{"id": 7, "name": "Углич", "deliveryPrice": 99.5}],
            "settings": {"MODE_DRULIO_HALL_DELIVERY_PRICE_BY_MANAGER": "Y"}})");
        QCOMPARE(form.user.city.name, "Углич");
        QVERIFY(!form.fields.townInput.isShown() && !form.fields.areaInput.isShown());
        // A text replaces the price, shown as its key since the venue has no translations. The sum
        // still counts the price: 500 + 99.50 = 599.50.
        QCOMPARE(form.frame.sums().deliveryPrice, "RootOrder.label.text.deliveryPrice.manager");
        QCOMPARE(form.frame.sums().fullPrice, "599.50");
    }

    void aCityWithoutCardPaymentClearsThatChoice()
    {
        Form form(R"({"deliveriesData": [{"id": 1}], "paysystemsDataNew": [{"id": 1}, {"id": 2}],
            "cities": [{"id": 1, "name": "Углич"}, {"id": 2, "name": "Мышкин"}]})");
        form.settings.noCardPlaceId = form.settings.PLACE_ID;
        form.settings.noCardTown = "Мышкин";
        type(form.fields.streetInput, "Лесная");
        type(form.fields.houseInput, "1");
        form.frame.selectPay(PaySystemObject::Card);

        // The city changes in the user, outside the form; fillAddress() is called after it for the
        // form to take the change in.
        form.user.city = form.place.cities().first();
        form.frame.fillAddress();
        QCOMPARE(form.send(), "SEND_AN_ORDER");
        form.user.city = form.place.cities().last();
        form.frame.fillAddress();
        // The card choice is dropped and the guest is asked again, with no silent change to cash.
        QCOMPARE(form.send(), "SHOW_MESSAGE RootMessenger.text.emptyPayChoice");
    }

    void aFormNeverShownSavesNothing()
    {
        LoadedVenue venue;
        MainEventDispatcher dispatcher;
        BasketData basket(venue.place);
        User user(venue.place, basket);
        user.phone = "79990000001";
        user.street.name = "Лесная";
        const FakeClock clock;
        OrderFrame frame(dispatcher, venue.place, venue.texts, basket, user, clock);

        frame.setVisible(false);
        // The fields were never filled from the user. Hiding and saving must leave the user's
        // phone and street alone instead of overwriting them with empty text.
        frame.saveInputData();
        QCOMPARE(user.phone, "79990000001");
        QCOMPARE(user.street.name, "Лесная");
    }

    void findsStreets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // The first name holds the letters twice, in "Лесная" and in "аллея", and is listed once.
        QTest::newRow("any case, once each") << "лЕ" << QStringList{"Лесная аллея", "ЛЕВЫЙ берег"};
        QTest::newRow("by the key's text") << "мира" << QStringList{"street_key"};
        QTest::newRow("not by the key") << "street" << QStringList{};
        QTest::newRow("blanks count") << " берег" << QStringList{"ЛЕВЫЙ берег"};
        QTest::newRow("not across two names") << "аллея\n" << QStringList{};
        QTest::newRow("nothing typed") << "" << QStringList{};
    }

    void findsStreets()
    {
        QFETCH(QString, text);
        Translates texts;
        texts.setData(Translates::Table{{"ru_RU", {{"street_key", "проспект Мира"}}}});
        const StreetIndex index({{.name = "Лесная аллея"}, {}, {.name = "ЛЕВЫЙ берег"}, {.name = "street_key"}}, texts);
        QTEST(namesOf(index.find(text)), "found");
    }

    void listsOnlyTheFirstMatches()
    {
        QList<StreetObject> streets;
        for (int number = 0; number < 60; ++number) {
            streets.append({.name = QString("улица Строителей, %1-я линия").arg(number)});
        }
        // The Translates is a temporary, gone before find() runs, so the index has to draw on it
        // while it is built.
        const StreetIndex index(streets, Translates());
        // All 60 names match; the first 50 are returned in their given order.
        QCOMPARE(namesOf(index.find("улица")), namesOf(streets.first(50)));
    }
};

QTEST_GUILESS_MAIN(CheckoutRulesTest)
#include "CheckoutRulesTest.moc"
