/*
 * Checks the order that is built from the stores field by field, and that the order form and the
 * saved addresses agree with it. Each case builds fresh stores from the VENUE text. Those with an
 * order start from fillIn() and then change what the case is about, so the expected values follow
 * from VENUE, fillIn() and that change.
 */
#include "app/requests/OrderRequest.h"

#include "VenueStores.h"
#include "app/commands/SavedAddress.h"
#include "tools/guest/Money.h"
#include "views/account/MyAddresses.h"
#include "views/checkout/OrderFrame.h"

#include <QJsonDocument>
#include <QTest>

namespace {

using Change = std::function<void(Stores &)>;

// Names serve as text keys: "city" shows as "Город", while "Село" has no translation and stands
// for itself. The second city has neither areas nor streets, and the second area delivers free
// from 300.
constexpr auto VENUE = R"({
    "version": 7,
    "modules": {"B": {"data": {"id": 33}}},
    "currency": [{"code": "RUB"}],
    "settings": {"MODE_DRULIO_HALL_ORDER_DISCOUNT": "10", "MODE_DRULIO_HALL_ENABLE_SHORT_CHANGE": "Y"},
    "cities": [{"id": 1, "name": "city"}, {"id": 2, "name": "Село"}],
    "areas": [{"id": 11, "cityId": 1, "name": "area", "deliveryPrice": 150}, {"id": 12, "cityId": 1, "name": "ring",
               "orderPrice": 300, "deliveryPrice": 150}],
    "streets": [{"id": "s1", "cityId": 1, "name": "street"}],
    "translates": {"ru_RU": {"city": "Город", "area": "Центр", "street": "Главная"}}
})";

QJsonObject record(const QString &json)
{
    return QJsonDocument::fromJson('{' + json.toUtf8() + '}').object();
}

/// A basket of 500 with 10 % off, by courier for 150 to a listed street.
void fillIn(Stores &stores)
{
    // Prices count in kopecks: two of 25,000 make 500.00.
    stores.basket.addElement({.id = "dish", .price = 25'000, .count = 2});
    User &user = stores.user;
    user.phone = "79990000010";
    user.deliverySystem = DeliverySystemObject::Courier;
    user.paySystem = PaySystemObject::Card;
    user.setAddress({stores.place.cities().first(), stores.place.areas().first(), stores.place.streets().first(), "5"});
}

void pickUp(Stores &stores)
{
    User &user = stores.user;
    user.resetAddress();
    user.deliverySystem = DeliverySystemObject::PickUp;
    user.deliveryPoint.id = {"4", true};
    user.deliveryTime = "09:05";
}

void village(Stores &stores)
{
    stores.user.setAddress({.city = stores.place.cities().last(), .street = {.name = "Полевая"}});
}

} // namespace

class OrderRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void order_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QJsonObject>("fields"); // By path; null for one that must be absent.
        const auto row = [](const char *name, const Change &change, const QString &fields) {
            QTest::newRow(name) << change << record(fields);
        };
        const Change nothing = [](Stores &) {};
        // Half of 899.00 is 449.50. The 50 takes the place of the venue's 10 and is not added to
        // it, which would give 359.60.
        const Change oddSum = [](Stores &stores) {
            pickUp(stores);
            stores.basket.clear();
            stores.user.deliveryDiscount = 50;
            stores.basket.addElement({.id = "dish", .price = 89'900});
        };
        // The phone is that of fillIn(), so the 30 applies: 500 less 150 is 350, and 150 for
        // delivery makes 500. The number in the next change lacks a digit, and the venue's 10 %
        // stays.
        const Change ownNumbersDiscount = [](Stores &stores) { stores.user.takeServerDiscount("79990000010", 30); };
        const Change otherNumbersDiscount = [](Stores &stores) { stores.user.takeServerDiscount("7999000001", 30); };
        // The expected params hold the short change, which VENUE enables, but not the card, for
        // which it has no setting. A personAmount of 1 comes out as 2, where the untouched one
        // comes out as 1.
        const Change extras = [](Stores &stores) {
            stores.user.personAmount = 1;
            stores.user.discontCard = "0042";
            stores.user.shortChange = "1000";
        };
        row("venue", nothing, R"("dataVersion": 7, "accountId": 33, "order.currency": "RUB", "paySystem.id": 2)");
        // 10 % off 500 leaves 450.00, and 150 for delivery makes 600. The sum to pay drops kopecks
        // that are zero, while the other two sums keep them.
        row("courier's sums", nothing,
            R"("order.appPriceWODiscount": "500.00", "order.appPaymentAmount": "450.00", "order.discount": 10,
               "order.appSumToPay": "600", "deliveryService": {"deliveryId": 1, "deliveryPrice": 150})");
        row("personal discount", ownNumbersDiscount,
            R"("order.appPaymentAmount": "350.00", "order.discount": 30, "order.appSumToPay": "500")");
        row("another number's discount", otherNumbersDiscount,
            R"("order.appPaymentAmount": "450.00", "order.discount": 10, "order.appSumToPay": "600")");
        row("listed address", nothing,
            R"("client.cityId": 1, "client.cityName": "Город", "client.areaId": 11, "client.areaName": "Центр",
               "client.streetId": "s1", "client.street": "Главная", "client.house": "5", "client.flat": "")");
        row("typed street", village,
            R"("client.cityName": "Село", "client.street": "Полевая", "client.streetId": null, "client.areaId": null)");
        // Without an address the city's id is absent, but the area's id and name are still there
        // as empty strings.
        row("pick-up", pickUp,
            R"("deliveryService": {"deliveryId": 2, "pointId": 4, "deliveryTime": "09:05"},
               "client.cityId": null, "client.areaId": "", "client.areaName": "")");
        row("pick-up's sum", oddSum, R"("order.appSumToPay": "449.50")");
        row("no extras", nothing, R"("params": {"personsAmount": 1})");
        row("only the extras that the venue takes", extras, R"("params": {"personsAmount": 2, "shortChange": "1000"})");
    }

    void order()
    {
        QFETCH(Change, change);
        QFETCH(QJsonObject, fields);
        VenueStores venue(VENUE);
        fillIn(venue.stores);
        change(venue.stores);
        const QJsonObject order = OrderRequest::createOrderObject(venue.stores);

        // An empty object would equal the empty result of the loop below, so a row whose JSON does
        // not parse would pass.
        QVERIFY(!fields.isEmpty());
        QJsonObject found;
        for (const QString &path : fields.keys()) {
            QJsonValue value = order;
            for (const QString &key : path.split('.')) {
                value = value.toObject().value(key);
            }
            // A missing field reads as Undefined at any depth, since toObject() of a missing value
            // gives an empty object. It is stored as null to match the rows, because assigning
            // Undefined would drop the key.
            found[path] = value.isUndefined() ? QJsonValue() : value;
        }
        QCOMPARE(found, fields);
    }

    void theFormShowsWhatTheOrderCarries_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("sumToPay");
        QTest::addColumn<double>("deliveryPrice");
        // 10 % off 199.95 is 179.955, rounded to 179.96, and 150 makes 329.96. Rounding the
        // discount first, from 19.995 to 20.00, would give 329.95.
        QTest::newRow("a discount rounds once") << 199.95 << 0 << "329.96" << 150.0;
        // 10 % off 333.33 is 299.997. Only when rounded to 300.00 does it reach the free limit of
        // the second area; unrounded it would cost 150 more.
        QTest::newRow("free on the rounded sum") << 333.33 << 1 << "300" << 0.0;
    }

    /// 10 % off the price, by courier to an area that charges 150, or nothing from 300.
    void theFormShowsWhatTheOrderCarries()
    {
        QFETCH(double, price);
        QFETCH(int, area);
        QFETCH(QString, sumToPay);
        QFETCH(double, deliveryPrice);
        VenueStores venue(VENUE);
        Stores &stores = venue.stores;
        fillIn(stores);
        stores.basket.clear();
        stores.basket.addElement({.id = "dish", .price = Json::kopecks(price)});
        stores.user.region = stores.place.areas().at(area);
        MainEventDispatcher dispatcher;
        const OrderFrame form(dispatcher, stores.place, stores.translates, stores.basket, stores.user, stores.clock);
        const QJsonObject order = OrderRequest::createOrderObject(stores);

        QCOMPARE(form.sums().fullPrice, sumToPay);
        QCOMPARE(order["order"]["appSumToPay"], sumToPay);
        QCOMPARE(order["deliveryService"]["deliveryPrice"].toDouble(), deliveryPrice);
        QCOMPARE(form.sums().deliveryPrice,
                 deliveryPrice > 0 ? Money::shortest(Json::kopecks(deliveryPrice))
                                   : "RootOrder.label.text.deliveryPrice.free");
    }

    void anAddressSavedWithAnOrderIsFoundAgain()
    {
        VenueStores venue(VENUE);
        Stores &stores = venue.stores;
        fillIn(stores);
        stores.user.flat = "10";
        const AccountAddressObject listed{OrderRequest::addressToSave(OrderRequest::createOrderObject(stores))};
        QCOMPARE(SavedAddress::findIn(stores.place, listed).value().toJson(), stores.user.address().toJson());
        QCOMPARE(MyAddresses::textOf(listed, stores.translates), "Город, Центр\nГлавная, д. 5, кв. 10");

        village(stores);
        const AccountAddressObject typed{OrderRequest::addressToSave(OrderRequest::createOrderObject(stores))};
        // The village has no areas, so the saved address holds no such key. Its text still keeps
        // the comma after the city, and flat 10 is gone, since village() replaces the whole
        // address.
        QVERIFY(!typed.addressValue.contains("area"));
        QCOMPARE(SavedAddress::findIn(stores.place, typed).value().street.name, "Полевая");
        QCOMPARE(MyAddresses::textOf(typed, stores.translates), "Село, \nПолевая");
    }

    void aSavedAddressOutsideTheDirectoriesIsNotOffered_data()
    {
        QTest::addColumn<QString>("address");
        // Each address fails at one level: a city that is not listed, no area in a city that has
        // areas, and a street that its city does not list. The village accepts the same street, as
        // it lists none.
        QTest::newRow("city") << R"("city": "Столица", "street": "Главная")";
        QTest::newRow("area") << R"("city": "Город", "street": "Главная")";
        QTest::newRow("street") << R"("city": "Город", "area": "Центр", "street": "Полевая")";
    }

    void aSavedAddressOutsideTheDirectoriesIsNotOffered()
    {
        QFETCH(QString, address);
        QVERIFY(!SavedAddress::findIn(VenueStores(VENUE).stores.place, {record(address)}));
    }
};

QTEST_GUILESS_MAIN(OrderRequestTest)
#include "OrderRequestTest.moc"
