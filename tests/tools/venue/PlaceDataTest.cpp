/*
 * Loads venue documents through LoadedVenue and checks what PlaceData makes of them: lookups by id
 * and name, settings, prices, yes or no values and fallbacks for malformed input. Most tests read
 * one shared document, and those that need another build a LoadedVenue of their own. Names are
 * translated when the tables are filled, so new texts show only after another load() or
 * fillData().
 */
#include "support/LoadedVenue.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The ids come as numbers and as strings, and some keyed records stand out of alphabetical order.
// Dish "d" names itself in "multiple" and among its own modifiers, so code that follows these
// references must stop by itself.
const QByteArray VENUE = R"({
    "version": "12",
    "translates": {"ru_RU": {"sign": "₽", "street.2": "ул. Мира"}},
    "currency": [{"name": "sign", "code": "RUB"}, {"code": "USD"}],
    "settings": {"MODE_DRULIO_HALL_CAN_CHECKOUT": "y", "MODE_DRULIO_HALL_AUTH_ENABLED": "n",
        "MODE_DRULIO_HALL_ENABLE_FLOOR": "Y", "MODE_DRULIO_HALL_REQUIRED_INPUT_HOUSE": "N",
        "MODE_DRULIO_HALL_ORDER_DISCOUNT": "7.5", "MODE_DRULIO_HALL_SECTION_TYPE": "", "VK": "unprefixed"},
    "syncSystem": "till",
    "images": {"web": "https:\/\/example.org/a.png", "local": "file:/etc/a.png"},
    "modules": {
        "A": {"elements": {"9": {"Id": "9"}, "2": {"id": 2}}},
        "B": {"data": {"id": "44", "site": "", "phone": 0, "email": "0"}},
        "C": {"sections": {"root": {"elementsAsArray": ["d"]}},
              "elements": {"d": {"externalId": 31, "price": 1, "multiple": ["d"]}}}},
    "modifier": {"d": [{"id": "root", "maxAmount": 1, "children": [{"id": "d", "minAmount": 1}]}]},
    "news": {"z": {"name": "first"}, "a": {"name": "second"}},
    "workTimeTable": [{"dayWeekCode": "MODE_DRULIO_HALL_WORK_TIME_MONDAY", "openTime": "9:00", "closeTime": "2:00"}],
    "cities": [{"id": 1, "name": "Тверь", "orderPrice": "null"}, {"id": "2", "name": "Клин", "orderPrice": "500"}],
    "areas": [{"id": "a", "cityId": "1", "name": "Центр", "deliveryPrice": 99}],
    "streets": [{"id": "s1", "cityId": 2, "name": "ул. Мира"}, {"id": "s2", "cityId": 1, "name": "street.2"}],
    "deliveriesData": [{"id": 1, "discount": 1}, {"id": "2", "discount": 5,
                        "points": [{"id": 3, "latitude": 56.85, "longitude": 0}]}],
    "paysystemsData": [{"id": 1}, {"id": "2"}]})";

/// Every yes or no of the document, each F.
const QByteArray FLAGS = R"({
    "settings": {"MODE_DRULIO_HALL_REQUIRED_INPUT_HOUSE": F, "MODE_DRULIO_HALL_ENABLE_FLOOR": F},
    "modules": {"C": {"elements": {"d": {}}}},
    "modifier": {"d": [{"id": "root", "required": F, "children": [{"id": "d", "required": F}]}]},
    "workTimeTable": [{"dayWeekCode": "x", "dayOff": F}]})";

} // namespace

class PlaceDataTest : public QObject
{
    Q_OBJECT

    LoadedVenue m_venue{VENUE};
    // Refers into m_venue and must be declared after it. Both live for the whole run, so a change
    // to m_venue is seen by the tests that follow.
    const PlaceData &m_place = m_venue.place;

private Q_SLOTS:
    void venueItself()
    {
        QCOMPARE(m_place.version(), 12);
        QCOMPARE(m_place.id(), 44);
        // An empty site and the number 0 as phone count as missing, while the text "0" counts as
        // an address.
        QVERIFY(!m_place.canSite() && !m_place.canCall() && m_place.canEmail());
        QCOMPARE(m_place.getImageURL("web"), "https://example.org/a.png");
        // An image address that is not on the web is dropped, so a document cannot point the app
        // at a local file.
        QCOMPARE(m_place.getImageURL("local"), "");
        QCOMPARE(m_place.getInternalId("31"), "d");
        // The external id comes back as the number it was in the document, although it is looked
        // up as text.
        QCOMPARE(m_place.getItemIdForFavorite("d").toJson(), QJsonValue(31));

        // The texts change but the tables are not filled again, so the sign stays as it was. The
        // first currency is the one used.
        m_venue.texts.setData(Translates::Table{{"ru_RU", {{"sign", "$"}}}});
        QCOMPARE(m_place.currency() + m_place.currencyCode(), "₽RUB");
    }

    void keyedRecordsKeepTheDocumentsOrder()
    {
        // "z" stands first in the document. QJsonObject sorts its keys, so reading the order from
        // it would put "a" first.
        QCOMPARE(m_place.newsAsArray().first().id, "z");
        QCOMPARE(m_place.news("a")->name, "second");
        // Compares addresses: the lookup must point into the gallery list itself and not to a
        // copy. The id 2 is a number there and is found as text.
        QCOMPARE(m_place.galleryItemById("2"), &m_place.gallery().value().last());
        QVERIFY(!LoadedVenue().place.gallery());
    }

    void settingsAreReadExactly()
    {
        // Only a capital "Y" switches on what is off by default, and only a capital "N" switches
        // off what is on. So "y" leaves checkout off and "n" leaves signing in on, while a missing
        // key keeps its default.
        QVERIFY(!m_place.enableCheckout() && m_place.enableFloor() && !m_place.enableEntrance());
        QVERIFY(m_place.authEnabled() && !m_place.requiredHouse() && m_place.requiredStreet());
        // The fraction is cut off and not rounded, as 7.5 would otherwise give 8.
        QCOMPARE(m_place.discount(), 7);
        QCOMPARE(m_place.sectionType(), "SIMPLE");
        QVERIFY(!m_place.canVk());
    }

    void aYesOrNoOfTheVenueReadsAsWhatItSays_data()
    {
        QTest::addColumn<QByteArray>("form"); // Empty for a field left out.
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("onUnlessNo"); // A switch that is on by default.
        QTest::addColumn<bool>("offUnlessYes"); // One that is off by default.
        // The letters work for settings alone: as a plain flag of a record, "Y" reads as false.
        QTest::newRow("Y") << QByteArray(R"("Y")") << false << true << true;
        QTest::newRow("N") << QByteArray(R"("N")") << false << false << false;
        // These are true for a record's flag, yet they do not switch on a setting that is off by
        // default, because that takes a "Y".
        for (const char *form : {"true", R"("true")", "1", R"("1")", "2"}) {
            QTest::newRow(form) << QByteArray(form) << true << true << false;
        }
        for (const char *form : {"false", R"("false")", "0", R"("0")", "0.0", R"("0.0")"}) {
            QTest::newRow(form) << QByteArray(form) << false << false << false;
        }
        // None of these says yes or no, so flags are false and settings keep their defaults.
        for (const char *form : {R"("")", "null", "", R"("yes")", "[1]"}) {
            QTest::newRow(*form ? form : "left out") << QByteArray(form) << false << true << false;
        }
    }

    void aYesOrNoOfTheVenueReadsAsWhatItSays()
    {
        // The form takes the place of each F in the document's text: with "1", a field reading
        // "dayOff": F becomes "dayOff": 1, and with an empty form it becomes "dayOff?": 0.
        QFETCH(QByteArray, form);
        // Left out, each key gets a mark that nothing reads.
        const LoadedVenue venue(QByteArray(FLAGS).replace("\": F", form.isEmpty() ? "?\": 0" : "\": " + form));
        const PlaceData &place = venue.place;
        const ModifierBranchObject &branch = place.getModifiers("d")->first();
        QTEST(branch.required, "flag");
        QTEST(branch.children.first().required, "flag");
        QTEST(place.workTimeTable()->first().dayOff, "flag");
        QTEST(place.requiredHouse(), "onUnlessNo");
        QTEST(place.enableFloor(), "offUnlessYes");
    }

    void aCountIsHeldToItsBound()
    {
        const LoadedVenue venue(R"({"modules": {"C": {"elements": {"d": {}}}}, "modifier": {"d": [
            {"id": "root", "minAmount": -3, "maxAmount": 1e12, "children": [{"id": "d", "maxAmount": "1e300"}]}]}})");
        const ModifierBranchObject &branch = venue.place.getModifiers("d")->first();
        // A negative count becomes 0 and a huge one the upper bound, also when it comes as text.
        // The limit must be applied before the conversion to int, which is undefined in C++ for a
        // number that does not fit.
        QCOMPARE(branch.minAmount, 0);
        QCOMPARE(branch.maxAmount, Json::MAX_COUNT);
        QCOMPARE(branch.children.first().maxAmount, Json::MAX_COUNT);
    }

    void directories()
    {
        QCOMPARE(m_place.getCityIdByName("Тверь"), "1");
        // The text "null" is no price and reads as -1, which keeps it apart from a price of 0.
        QCOMPARE(m_place.getCityById("1")->orderPrice, -1);
        // Prices are kept in hundredths, so "500" becomes 50,000 and the area's 99 becomes 9900.
        QCOMPARE(m_place.getCityById("2")->orderPrice, 50'000);
        QCOMPARE(m_place.getAreaById(m_place.getAreaIdByName("Центр", "1"), "1")->deliveryPrice, 9900);
        // An area is found only together with its own city, so "a" does not exist in city 2.
        QVERIFY(m_place.checkAreasInCity("1") && !m_place.checkAreasInCity("2") && !m_place.getAreaById("a", "2"));
        QCOMPARE(m_place.areas().size(), 1);
        // Street s2 has the key "street.2" for a name and is found by its translation. The same
        // name belongs to s1 in city 2, so the city decides.
        QCOMPARE(m_place.getStreetIdByName("ул. Мира", "1"), "s2");
        QCOMPARE(m_place.getStreetIdByName("ул. Мира", "2"), "s1");
        QCOMPARE(m_place.streets().size(), 2);
        QCOMPARE(m_place.streets("1").size(), 1);
        // An empty city id means no city and gives no streets, unlike a call without an argument,
        // which gives them all.
        QCOMPARE(m_place.streets("").size(), 0);
    }

    void tablesFollowNewDocumentsAndTexts()
    {
        LoadedVenue venue(VENUE);
        // Looked up once before the new document arrives, so a name table kept from the old one
        // would show in the next check.
        QCOMPARE(venue.place.getCityIdByName("Тверь"), "1");
        venue.load(R"({"cities": [{"id": "new", "name": "key"}]})");
        QCOMPARE(venue.place.getCityIdByName("Тверь"), "");

        venue.texts.setData(Translates::Table{{"ru_RU", {{"key", "Тверь"}}}});
        // The city's name is the text key "key", so it can be found under its new translation only
        // once the tables are filled again.
        venue.place.fillData();
        QCOMPARE(venue.place.getCityIdByName("Тверь"), "new");
    }

    void deliveryAndPayment()
    {
        // Self-delivery is the record with id "2", so the discount is 5 and not the 1 of the first
        // record.
        QCOMPARE(m_place.getSelfDeliveryDiscount(), 5);
        QCOMPARE(m_place.selfDelivery()->points.first().latitude, "56.85");
        // Numeric coordinates become text, and a longitude of 0 must stay "0" and not turn empty
        // as if it were missing.
        QCOMPARE(m_place.selfDelivery()->points.first().longitude, "0");
        QVERIFY(m_place.alfaBankEnabled());
        // An empty list under the newer key gives no pay systems, although the older key has an
        // entry.
        QCOMPARE(LoadedVenue(R"({"paysystemsDataNew": [], "paysystemsData": [{}]})").place.paySystems().size(), 0);

        LoadedVenue venue;
        QCOMPARE(venue.place.paySystems().first().id, PaySystemObject::Cash);
        venue.settings.noCardTown = "Клин";
        // The town alone does not block cards: the place id must match as well, as set next. The
        // town is also recognised behind a prefix such as "г. ".
        QVERIFY(venue.place.enableCardPayInCity("г. Клин"));
        venue.settings.noCardPlaceId = venue.settings.PLACE_ID;
        QVERIFY(!venue.place.enableCardPayInCity("г. Клин") && venue.place.enableCardPayInCity("Тверь"));
    }

    void onlyAJsonObjectIsADocument()
    {
        for (const QByteArray &bytes :
             QByteArrayList{"", "[]", "null", "<html>", VENUE.chopped(1), QByteArray(9999, '[')}) {
            QVERIFY(!VenueDocument::parse(bytes));
        }
        // A UTF-8 byte order mark before the object is accepted.
        QVERIFY(VenueDocument::parse("\xEF\xBB\xBF{}"));
    }

    void anyValueMayHaveAnyShape()
    {
        const QString text = VENUE;
        // The shapes include 2^64 - 1, which fits no signed 64-bit integer, and a time whose hour
        // is the largest 32-bit int, so turning it into seconds with int arithmetic would
        // overflow.
        const QStringList shapes{"null", "true", "-1e300",   "18446744073709551615", R"("2147483647:99")",
                                 "[]",   "{}",   "[[null]]", R"({"d": 1})"};
        // Puts each shape in the place of each key's value in turn. For example, "version": "12"
        // becomes "version": null, "?": "12", which keeps the text valid JSON.
        for (const QRegularExpressionMatch &key : QRegularExpression(R"("[\w.]+": )").globalMatch(text)) {
            for (const QString &shape : shapes) {
                // The key's own value moves to a key that nothing reads.
                const LoadedVenue venue(QString(text).insert(key.capturedEnd(), shape + R"(, "?": )").toUtf8());
                const PlaceData &place = venue.place;
                // Beyond these checks, the calls themselves must return: a wrong shape may empty a
                // table, but it must not crash a lookup, leave null items in a list or send a walk
                // round the self-referring dish without end.
                QVERIFY(!place.getItemIn("root").items.contains(nullptr));
                QVERIFY(place.modifiersAsList("d").value_or(ModifierMapObject()).size() <= 1);
                QVERIFY(place.getStreetIdByName("none", place.getCityIdByName("Тверь")).isEmpty());
                const auto window = place.timeForPick(QDateTime({2026, 3, 2}, {1, 0}));
                QVERIFY(!window || window->endTime > 0);
            }
        }
    }
};

QTEST_GUILESS_MAIN(PlaceDataTest)
#include "PlaceDataTest.moc"
