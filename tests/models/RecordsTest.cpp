/*
 * Feeds small JSON texts to the record types' fromJson and compares the fields, or the JSON
 * written back, with what must come out. The address and the saved guest go through a round trip;
 * payments and orders are only read. Many inputs are oddly typed on purpose: texts for numbers,
 * null, arrays for objects. The functions share no state, and the two with a _data partner run
 * once for each of its rows.
 */
#include "models/Address.h"
#include "models/Basket.h"
#include "models/Orders.h"
#include "models/UserSaveObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Text that does not parse gives an empty object, not a failure, so a typo in a literal shows up
// only as missing fields.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class RecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressSurvivesItsFile()
    {
        // Ids must keep their JSON type: the city's 7 comes back as a number, the region's "a1" as
        // a text. The region has no deliveryPrice, and none may be added.
        const QJsonObject file = json(R"({
            "city": {"id": 7, "name": "c", "orderPrice": "null", "deliveryPrice": 150},
            "region": {"id": "a1", "cityId": 7, "name": "a", "orderPrice": 999.5},
            "street": {"id": "s1", "cityId": 7, "name": "s"},
            "house": "1", "flat": "2", "floor": "3", "entrance": "4"})");
        const auto address = DeliveryAddressObject::fromJson(file);
        // The text "null" reads as -1, yet the comparison below demands "null" again in the
        // output.
        QCOMPARE(address.city.orderPrice, -1);
        QCOMPARE(address.toJson(), file);
    }

    void typedStreetOfAnOlderFile()
    {
        // A street given as plain text becomes the name of a street with an empty id. The array in
        // place of the city reads as an empty city, and the number 5 becomes "5".
        const auto address = DeliveryAddressObject::fromJson(json(R"({"city": [], "street": "Мира", "house": 5})"));
        QCOMPARE(address.toJson(), json(R"({
            "city": {"id": "", "name": ""}, "region": {"id": "", "orderPrice": "", "name": "", "cityId": ""},
            "street": {"id": "", "name": "Мира"}, "house": "5", "flat": "", "floor": "", "entrance": ""})"));
    }

    void savedGuestHasTenTextsAndTheFarewells()
    {
        const QJsonObject saved = UserSaveObject::fromJson(json(R"({"phone": null, "clientId": 9001234567})")).toJson();
        QCOMPARE(saved.size(), 11);
        QCOMPARE(saved["phone"], "");
        // 9001234567 does not fit a 32-bit int, so reading it through one would spoil the number.
        QCOMPARE(saved["clientId"], "9001234567");
        QCOMPARE(saved["farewells"], QJsonArray());

        const SignIn farewell{
            .clientId = "9001234567", .session = "s", .pin = "1234", .token = "t", .refreshToken = "r"};
        // The last of these three has a client id but no token and is lost on the round trip,
        // while a token alone is enough to be kept: two come back, in order.
        const UserSaveObject waiting{.farewells = {farewell, {.token = "u"}, {.clientId = "9001234567"}}};
        const QList<SignIn> read = UserSaveObject::fromJson(waiting.toJson()).farewells;
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.first().clientId, farewell.clientId);
        QCOMPARE(read.first().session, farewell.session);
        QCOMPARE(read.first().pin, farewell.pin);
        QCOMPARE(read.first().token, farewell.token);
        QCOMPARE(read.first().refreshToken, farewell.refreshToken);
        QCOMPARE(read.last().token, "u");

        // Earlier versions kept them as a text, without the refresh token.
        const QList<SignIn> older =
            UserSaveObject::fromJson({{"farewells", R"([{"clientId":"9001234567","token":"t"}])"}}).farewells;
        QCOMPARE(older.size(), 1);
        QCOMPARE(older.first().token, "t");
        QCOMPARE(older.first().refreshToken, "");
    }

    void onlyAClearZeroIsPaid_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("paid");
        for (const char *status : {"0", R"("0")"}) {
            QTest::newRow(status) << QByteArray(status) << true;
        }
        // A lax conversion would turn null, false or "ok" into 0, and truncation would do the same
        // to 0.5. None of these may pass for paid.
        for (const char *status : {"1", "null", "false", R"("")", R"("ok")", "[]", "0.5", "1e30"}) {
            QTest::newRow(status) << QByteArray(status) << false;
        }
    }

    void onlyAClearZeroIsPaid()
    {
        QFETCH(QByteArray, status);
        const auto info = PaymentInfoObject::fromJson(json(R"({"status": )" + status + "}"));
        QTEST(info.status == PaymentInfoObject::Paid, "paid");
    }

    void aYesOrNoReadsAsWhatItSays_data()
    {
        QTest::addColumn<QByteArray>("form"); // Empty for a field left out.
        QTest::addColumn<bool>("yes");
        // A number other than zero is a yes, also as text, so "0.5" must not be cut to 0 first.
        // Case and outer spaces do not matter.
        for (const char *form : {"true", R"("true")", R"(" True ")", "1", R"("1")", "2", "-1", R"("0.5")"}) {
            QTest::newRow(form) << QByteArray(form) << true;
        }
        for (const char *form : {"false", R"("false")", R"("FALSE")", "0", R"("0")", "0.0", R"("0.0")", R"("")", "null",
                                 "", R"("yes")", R"("nan")", "[1]", R"({"a": 1})"}) {
            QTest::newRow(*form ? form : "left out") << QByteArray(form) << false;
        }
    }

    void aYesOrNoReadsAsWhatItSays()
    {
        QFETCH(QByteArray, form);
        QFETCH(bool, yes);
        const QByteArray fields = R"({"can_pay": F, "can_cancel": F, "can_change_paysystem": F})";
        // The replacement does not search what it has just inserted, so the F in "FALSE" stays as
        // it is.
        const QJsonObject state = json(form.isEmpty() ? "{}" : QByteArray(fields).replace("F", form));
        const auto info = PaymentInfoObject::fromJson(state);
        QCOMPARE(info.can_pay, yes);
        QCOMPARE(info.can_cancel, yes);
        QCOMPARE(info.can_change_paysystem, yes);
    }

    void aCountIsHeldToItsBound()
    {
        // Fractions are cut (2.5 gives 2), negatives rise to 0, and excess falls to the bound,
        // even for a text such as "1e300".
        const std::pair<QJsonValue, int> cases[] = {
            {3, 3}, {"2.5", 2}, {-4, 0}, {1e9, Json::MAX_COUNT}, {"1e300", Json::MAX_COUNT}, {"many", 0},
        };
        for (const auto &[amount, units] : cases) {
            const QJsonObject json{{"amount", amount}};
            QCOMPARE(OrderProductObject::fromJson(json).amount, units);
            QCOMPARE(ModifierEntryObject::fromJson(json).amount, units);
            QCOMPARE(HistoryProductObject::fromJson(json).amount, units);
        }
    }

    void pastOrder()
    {
        // The bare 7 among the items is no object and is skipped, which leaves one item. The empty
        // currencyValue must not displace currency.
        const auto order = HistoryOrderObject::fromJson(json(R"({
            "orderId": 12, "currencyValue": "", "currency": "RUB", "customStatus": {"nameValue": "Готов"},
            "properties": {"appPaymentAmount": "450.00", "appPriceWODiscount": "500.00"},
            "items": [7, {"productId": 3, "amount": 2.5, "modifiers": [{}], "properties": {"externalId": "x"}}]})"));
        QCOMPARE(order.orderId.toJson(), QJsonValue(12));
        QCOMPARE(order.currency, "RUB");
        QCOMPARE(order.customStatus.nameValue, "Готов");
        QCOMPARE(order.appPaymentAmount, "450.00");
        // This price is held in hundredths, so "500.00" gives 50'000, while appPaymentAmount above
        // stays a text.
        QCOMPARE(order.appPriceWODiscount, 50'000);
        QCOMPARE(order.items.size(), 1);
        QCOMPARE(order.items[0].amount, 2);
        QCOMPARE(order.items[0].externalId, "x");
        QVERIFY(order.items[0].hasModifiers && order.hasProperties);
        QVERIFY(order.wentThrough({}) && !order.wentThrough("till"));

        // orderType is empty here but absent above, and wentThrough({}) must differ between the
        // two.
        const auto bare = HistoryOrderObject::fromJson(json(R"({"orderType": ""})"));
        QVERIFY(!bare.hasProperties && !bare.wentThrough({}));
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "RecordsTest.moc"
