/*
 * Checks what a user's order costs and what the user object keeps about discounts, favourites and
 * signing in. A test loads a small venue from JSON, puts a basket and a user over its place,
 * changes the user through its own methods and fields, and then reads the results back. The sums
 * tie these parts together: the basket gives the price, the phone number selects the discount, and
 * the city, area and delivery system decide the delivery. Sums are compared as whole kopecks, so a
 * rounding slip of one kopeck fails a row.
 */
#include "tools/guest/User.h"

#include "support/LoadedVenue.h"
#include "tools/guest/BasketData.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Three dishes cover the id cases: soup and pie carry an external id, tea has just its own. The
// venue's discount of 20 is what myDiscount() falls back on when the phone has no personal one.
struct Guest {
    explicit Guest(const QByteArray &syncSystem = {})
        : venue(R"({"syncSystem": ")" + syncSystem + R"(", "settings": {"MODE_DRULIO_HALL_ORDER_DISCOUNT": "20"},
            "modules": {"C": {"elements": {"soup": {"externalId": "x1"}, "tea": {}, "pie": {"externalId": "x3"}}}}})")
    {
    }

    // The order of these members matters: the basket is built over the venue's place, and the user
    // over both, so they must be initialised in this order and destroyed in reverse.
    LoadedVenue venue;
    BasketData basket{venue.place};
    User user{venue.place, basket};
};

} // namespace

class UserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void orderCost_data()
    {
        QTest::addColumn<int>("deliverySystem");
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("discount"); // The number's own.
        QTest::addColumn<QString>("area");
        QTest::addColumn<qint64>("goods"); // In kopecks, as the sums below.
        QTest::addColumn<qint64>("delivery");
        QTest::addColumn<qint64>("sumToPay");
        // 199.95 is 19995 kopecks; less 10 % that is 17995.5, rounded once to 17996. Delivery adds
        // 15000, which makes 32996.
        QTest::newRow("a discount rounds once") << 1 << 199.95 << 10 << "paid" << 17'996LL << 15'000LL << 32'996LL;
        // 33333 less 10 % is 29999.7, which rounds to 30000 and so reaches the area's 300 roubles.
        // Comparing before rounding would charge for delivery.
        QTest::newRow("free on the rounded sum") << 1 << 333.33 << 10 << "from300" << 30'000LL << 0LL << 30'000LL;
        // 141176 less 15 % is 119999.6, so again just the rounded sum reaches the limit of 120000.
        QTest::newRow("and at 15 %") << 1 << 1411.76 << 15 << "from1200" << 120'000LL << 0LL << 120'000LL;
        // 33332 less 10 % is 29998.8, rounded to 29999: one kopeck under the limit, so the 15000
        // is charged.
        QTest::newRow("a kopeck short") << 1 << 333.32 << 10 << "from300" << 29'999LL << 15'000LL << 44'999LL;
        QTest::newRow("no area chosen yet") << 1 << 500.0 << 0 << "" << 50'000LL << 0LL << 50'000LL;
        // The area asks 150 roubles, yet neither pick-up nor an unchosen delivery system may add
        // them.
        QTest::newRow("pick-up") << 2 << 500.0 << 0 << "paid" << 50'000LL << 0LL << 50'000LL;
        QTest::newRow("none chosen") << 0 << 500.0 << 0 << "paid" << 50'000LL << 0LL << 50'000LL;
    }

    void orderCost()
    {
        QFETCH(int, deliverySystem);
        QFETCH(double, price);
        QFETCH(int, discount);
        QFETCH(QString, area);
        // The area "paid" has no orderPrice, and its first row expects a charge: a missing limit
        // must not be read as a limit of zero, which each order would reach.
        const LoadedVenue venue(R"({"cities": [{"id": "c", "name": "city"}, {"id": "d", "name": "other"}], "areas": [
            {"id": "paid", "cityId": "c", "name": "paid", "deliveryPrice": 150},
            {"id": "from300", "cityId": "c", "name": "from300", "orderPrice": 300, "deliveryPrice": 150},
            {"id": "from1200", "cityId": "c", "name": "from1200", "orderPrice": 1200, "deliveryPrice": 200}]})");
        BasketData basket(venue.place);
        User user(venue.place, basket);
        basket.addElement({.id = "soup", .price = Json::kopecks(price)});
        user.phone = "79990000010";
        user.takeServerDiscount(user.phone, discount);
        user.deliverySystem = deliverySystem;
        user.city = venue.place.cities().first();
        // The row with an empty area name finds nothing here, so the user's region stays as
        // constructed.
        if (const AreaObject *chosen = venue.place.getAreaById(area, "c")) {
            user.region = *chosen;
        }

        const OrderCost cost = user.orderCost();
        QCOMPARE(cost.price, Json::kopecks(price));
        QCOMPARE(cost.discount, discount);
        QTEST(cost.discountedPrice, "goods");
        QTEST(cost.deliveryPrice, "delivery");
        QTEST(cost.sumToPay, "sumToPay");
    }

    void theLargestOrderKeepsItsSums()
    {
        // This venue has no areas, so the delivery price comes from the city. Price, count and
        // delivery are all far out of range and must be cut to their maximums before they are
        // multiplied or added.
        const LoadedVenue venue(R"({"cities": [{"id": "c", "name": "city", "deliveryPrice": 1e300}]})");
        BasketData basket(venue.place);
        User user(venue.place, basket);
        basket.addElement({.id = "soup", .price = Json::kopecks(1e300), .count = std::numeric_limits<int>::max()});
        user.phone = "79990000010";
        user.takeServerDiscount(user.phone, 15);
        user.deliverySystem = DeliverySystemObject::Courier;
        user.city = venue.place.cities().first();

        const OrderCost cost = user.orderCost();
        QCOMPARE(cost.price, Json::MAX_PRICE * Json::MAX_COUNT);
        // Dividing before multiplying keeps the expected value itself from overflowing.
        QCOMPARE(cost.discountedPrice, Json::MAX_PRICE * Json::MAX_COUNT / 100 * 85);
        QCOMPARE(cost.sumToPay, cost.discountedPrice + Json::MAX_PRICE);
    }

    void aPersonalDiscountGoesOnlyWithItsNumber()
    {
        Guest guest;
        User &user = guest.user;
        user.phone = "79990000010";
        QVERIFY(user.takeServerDiscount(user.phone, 30));
        // The return value tells whether something changed, so the same discount given again
        // yields false.
        QVERIFY(!user.takeServerDiscount(user.phone, 30));
        QCOMPARE(user.myDiscount(), 30);
        // A number one digit short, a different one and an empty one all fall back to the venue's
        // 20: the whole number has to match.
        for (const char *other : {"7999000001", "79990000011", ""}) {
            user.phone = other;
            QCOMPARE(user.myDiscount(), 20);
        }
        user.phone = "79990000010";
        QCOMPARE(user.orderCost().sumToPay, 0);

        // An outdated discount still applies, but it no longer counts as current.
        user.outdateServerDiscounts();
        QCOMPARE(user.myDiscount(), 30);
        QVERIFY(!user.hasCurrentServerDiscount(user.phone));
    }

    void favoritesOfALinkedVenue()
    {
        Guest guest("till");
        User &user = guest.user;
        // In a linked venue favourites are external ids. "gone" matches no dish and "soup" is the
        // venue's own id, so just "x3" is kept.
        user.setMyFavorites({"x3", "gone", "soup"});
        QCOMPARE(user.myFavorites(), QStringList{"x3"});
        // The list already holds pie's "x3", but before authorisation no star is shown.
        // isFavoriteDish() takes the venue's own id, not the external one.
        QVERIFY(!user.isFavoriteDish("pie"));

        user.setAuthorized(true);
        user.addToMyFavorites("x1", true);
        // Adding a favourite twice must leave one entry.
        user.addToMyFavorites("x1", true);
        user.addToMyFavorites("x3", false);
        QCOMPARE(user.myFavorites(), QStringList{"x1"});
        QVERIFY(user.isFavoriteDish("soup") && !user.isFavoriteDish("pie"));
    }

    void favoritesWithoutALinkGoByEitherId()
    {
        Guest guest;
        User &user = guest.user;
        user.setAuthorized(true);
        // Here both kinds of id are accepted and kept as given; the unknown and the empty one are
        // dropped.
        user.setMyFavorites({"x1", "tea", "gone", "", "pie"});
        QCOMPARE(user.myFavorites(), (QStringList{"x1", "tea", "pie"}));
        QVERIFY(user.isFavoriteDish("soup") && user.isFavoriteDish("tea") && user.isFavoriteDish("pie"));

        // The list holds "pie", though that dish also has "x3". Removing by the id that the venue
        // names for favourites must clear the star all the same.
        user.addToMyFavorites(guest.venue.place.getItemIdForFavorite("pie"), false);
        QVERIFY(!user.isFavoriteDish("pie"));
    }

    void nothingOfTheAccountOutlivesSigningOut()
    {
        Guest guest;
        User &user = guest.user;
        user.setDataFromFile(
            {.phone = "7900", .authPin = "p", .authSession = "s", .authToken = "t", .authRefreshToken = "r"});
        user.setAuthorized(true);
        user.setMyFavorites({"tea"});
        user.orders.resize(1);
        user.myAddresses.resize(1);
        user.checkedMyAddresses = true;
        // Created after the favourites were set, so it counts just the signal that comes from
        // signing out.
        QSignalSpy stars(&user, &User::favoritesChanged);

        user.clearSignIn();
        // Comparing the whole saved object catches a leftover pin, session or token; the phone
        // alone stays.
        QCOMPARE(user.dataForSave().toJson(), UserSaveObject{.phone = "7900"}.toJson());
        QVERIFY(!user.isAuthorized() && !user.checkedMyAddresses);
        QVERIFY(user.myFavorites().isEmpty() && user.orders.isEmpty() && user.myAddresses.isEmpty());
        QCOMPARE(stars.size(), 1);
    }
};

QTEST_GUILESS_MAIN(UserTest)
#include "UserTest.moc"
