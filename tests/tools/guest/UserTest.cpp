#include "tools/guest/User.h"

#include "support/LoadedVenue.h"
#include "tools/guest/BasketData.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Guest {
    explicit Guest(const QByteArray &syncSystem = {})
        : venue(R"({"syncSystem": ")" + syncSystem + R"(", "settings": {"MODE_DRULIO_HALL_ORDER_DISCOUNT": "20"},
            "modules": {"C": {"elements": {"soup": {"externalId": "x1"}, "tea": {}, "pie": {"externalId": "x3"}}}}})")
    {
    }

    LoadedVenue venue;
    BasketData basket{venue.place};
    User user{venue.place, basket};
};

} // namespace

class UserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sumToPay_data()
    {
        QTest::addColumn<int>("deliverySystem");
        QTest::addColumn<int>("serverDiscount");
        QTest::addColumn<int>("freeFrom");
        QTest::addColumn<double>("sum");
        QTest::newRow("none chosen") << 0 << 0 << 0 << 400.0;
        QTest::newRow("courier, no threshold") << 1 << 0 << -1 << 550.0;
        QTest::newRow("courier, reached only before the discount") << 1 << 0 << 500 << 550.0;
        QTest::newRow("courier, just reached") << 1 << 10 << 400 << 400.0;
        QTest::newRow("courier, larger personal discount") << 1 << 50 << 0 << 400.0;
        QTest::newRow("pick-up has its own discount") << 2 << 0 << 500 << 485.0;
        QTest::newRow("pick-up, larger personal discount") << 2 << 10 << 0 << 450.0;
    }

    void sumToPay()
    {
        QFETCH(int, deliverySystem);
        QFETCH(int, serverDiscount);
        QFETCH(int, freeFrom);
        Guest guest;
        guest.basket.addElement({.id = "soup", .price = 500});
        guest.user.deliverySystem = deliverySystem;
        guest.user.phone = "79990000010";
        guest.user.takeServerDiscount(guest.user.phone, serverDiscount);
        guest.user.deliveryDiscount = 3;
        guest.user.deliveryPrice = 150;
        guest.user.setMinOrderPrice(freeFrom);
        QTEST(guest.user.sumToPay(), "sum");
        QCOMPARE(guest.user.minOrderPrice(), deliverySystem == 1 ? freeFrom : -1);
    }

    void aPersonalDiscountGoesOnlyWithItsNumber()
    {
        Guest guest;
        User &user = guest.user;
        user.phone = "79990000010";
        QVERIFY(user.takeServerDiscount(user.phone, 30));
        QVERIFY(!user.takeServerDiscount(user.phone, 30));
        QCOMPARE(user.myDiscount(), 30);
        for (const char *other : {"7999000001", "79990000011", ""}) {
            user.phone = other;
            QCOMPARE(user.myDiscount(), 20);
        }
        user.phone = "79990000010";
        QCOMPARE(user.sumToPay(), 0);

        user.outdateServerDiscounts();
        QCOMPARE(user.myDiscount(), 30);
        QVERIFY(!user.hasCurrentServerDiscount(user.phone));
    }

    void favoritesOfALinkedVenue()
    {
        Guest guest("till");
        User &user = guest.user;
        user.setMyFavorites({"x3", "gone", "soup"});
        QCOMPARE(user.myFavorites(), QStringList{"x3"});
        QVERIFY(!user.isFavoriteDish("pie"));

        user.setAuthorized(true);
        user.addToMyFavorites("x1", true);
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
        user.setMyFavorites({"x1", "tea", "gone", "", "pie"});
        QCOMPARE(user.myFavorites(), (QStringList{"x1", "tea", "pie"}));
        QVERIFY(user.isFavoriteDish("soup") && user.isFavoriteDish("tea") && user.isFavoriteDish("pie"));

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
        QSignalSpy stars(&user, &User::favoritesChanged);

        user.clearSignIn();
        QCOMPARE(user.dataForSave().toJson(), UserSaveObject{.phone = "7900"}.toJson());
        QVERIFY(!user.isAuthorized() && !user.checkedMyAddresses);
        QVERIFY(user.myFavorites().isEmpty() && user.orders.isEmpty() && user.myAddresses.isEmpty());
        QCOMPARE(stars.size(), 1);
    }
};

QTEST_GUILESS_MAIN(UserTest)
#include "UserTest.moc"
