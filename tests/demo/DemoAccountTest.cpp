/*
 * Plays a guest's account against the demo server over HTTP: signing in, token life, favourites,
 * addresses and past orders. Each test makes its own DemoClient, and with it its own server.
 * Signed calls read phone and credentials at the moment of the call, so the tests steer them by
 * changing those fields in between, and the order of the assignments matters. The answer codes
 * tell the cases apart.
 */
#include "DemoClient.h"

class DemoAccountTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signsInOnlyWithTheSentCode()
    {
        DemoClient client;
        const QSignalSpy reports(&client.server, &DemoServer::reported);
        client.phone = "9001112233";
        // SendCodeToPhone is signed too, yet it succeeds with these stale values.
        client.credentials = {.session = "stale", .code = "0000", .token = "stale"};
        const Answer sent =
            client.signedCall("ClientAuthService.SendCodeToPhone", {{"account", 1001}, {"phone", "+79001112233"}});
        QCOMPARE(sent.code, "cas200");
        QVERIFY(reports.last().first().toString().endsWith(client.server.auth().lastSmsCode()));

        client.credentials.session = sent.data["session"].toString();
        // Signs anew on each call, so the same request fails with code 0000 and passes once the
        // sent code is set.
        const auto createToken = [&] {
            return client.signedCall("ClientAuthService.CreateTokenBySession",
                                     {{"session", client.credentials.session}});
        };
        QCOMPARE(createToken().code, "cas302");
        client.credentials.code = client.server.auth().lastSmsCode();
        const Answer created = createToken();
        QCOMPARE(created.code, "cas300");
        QCOMPARE(created.data["isNewUser"], true);
        // Session and code work a second time, but the guest is no longer new.
        QCOMPARE(createToken().data["isNewUser"], false);

        client.credentials.token = created.data["token"].toString();
        QCOMPARE(client.signedCall("ClientUserService.SetName", {{"name", "Олег"}}).code, "cus500");
        QCOMPARE(client.signedCall("ClientUserService.GetAccountData").data.value("item")["name"], "Олег");
        // The phone is hashed into the signature, so a token issued for another number is turned
        // down.
        client.phone = "9001112234";
        QCOMPARE(client.signedCall("ClientUserService.GetAccountData").code, "cus201");
        QCOMPARE(client.server.malformedRequests(), QStringList());
    }

    void tokensExpireRefreshAndEnd()
    {
        DemoClient client;
        client.signIn("9001112233");
        const auto favorites = [&] { return client.signedCall("ClientUserService.GetFavorites").code; };
        const auto refresh = [&](const QString &refreshToken) {
            return client.signedCall("ClientAuthService.RefreshToken", {{"refreshToken", refreshToken}});
        };
        client.server.auth().expireTokens();
        QCOMPARE(favorites(), "s152");
        QCOMPARE(refresh("wrong").code, "cas402");

        const Answer refreshed = refresh(client.credentials.refreshToken);
        // The client still sends the old token here, and a refresh does not revive it.
        QCOMPARE(favorites(), "s152");
        client.credentials.token = refreshed.data["token"].toString();
        QCOMPARE(favorites(), "cus700");

        client.server.auth().setRefusesRefresh(true);
        QCOMPARE(refresh(refreshed.data["refreshToken"].toString()).code, "cas402");
        // An expired token can still be deleted. Afterwards the code is s151 instead of s152, so
        // an ended token is told apart from an expired one.
        client.server.auth().expireTokens();
        QCOMPARE(client.signedCall("ClientAuthService.DeleteToken").code, "cas500");
        QCOMPARE(favorites(), "s151");
    }

    void aSignInOutlivesTheServer()
    {
        DemoClient client;
        client.phone = Account::regularPhone;
        // The temporary server is gone at the end of this statement, yet client.server accepts
        // what it issued.
        client.credentials = DemoServer().auth().signIn(client.phone);
        QCOMPARE(client.signedCall("ClientUserService.GetAccountData").code, "cus200");
    }

    void keepsFavoritesAndAddressesForEachAccount()
    {
        DemoClient client;
        const QJsonObject address{{"city", "Тверь"}, {"street", "Садовая"}, {"house", "1"},
                                  {"flat", ""},      {"floor", ""},         {"entrance", ""}};
        const auto onAddress = [&](const QString &method) {
            return client.signedCall("ClientUserService." + method, {{"address", address}}).code;
        };
        // accountId is 1001 for both guests, so it is the sign-in that keeps their lists apart.
        const auto mark = [&](const QString &item, bool enabled) {
            client.signedCall("ClientUserService.UpdateFavoriteItem",
                              {{"item", item}, {"enabled", enabled}, {"accountId", 1001}});
        };
        const auto items = [&](const QString &method) {
            return client.signedCall("ClientUserService." + method).data.value("items").toArray();
        };
        QCOMPARE(onAddress("SaveAddress"), "s151");

        client.signIn("9001112233");
        // Setting b twice lists it once, and a is set and then cleared, which leaves just b.
        mark("a", true);
        mark("b", true);
        mark("b", true);
        mark("a", false);
        QCOMPARE(items("GetFavorites"), QJsonArray{"b"});
        QCOMPARE(onAddress("SaveAddress"), "cus900");
        QCOMPARE(items("GetAddresses").at(0)["addressValue"], address);

        client.signIn("9001112234");
        QCOMPARE(items("GetFavorites"), QJsonArray());
        QCOMPARE(onAddress("DeleteAddress"), "cus1001");

        // The first guest's address is still stored after the other sign-in: cus1000 here, against
        // cus1001 for the guest who had none.
        client.signIn("9001112233");
        QCOMPARE(onAddress("DeleteAddress"), "cus1000");
        QCOMPARE(items("GetAddresses"), QJsonArray());
        QCOMPARE(client.server.malformedRequests(), QStringList());
    }

    void pagesTheHistoryNewestFirst()
    {
        DemoClient client;
        client.signIn("9001112233");
        const Menu menu(client.server.venue());
        const Dish dish = menu.dishes().value(0);
        // Both orders name the same clientPhone, but just the signed one enters the history. With
        // the 22 orders already there that makes 23.
        client.signedCall("DrulioGuestService.CreateOrder", DemoClient::order(dish.id, 1));
        client.call("DrulioGuestService.CreateOrder", DemoClient::order(dish.id, 1));

        QJsonArray orders;
        // The offsets are 0 and then 15: the second page asks for 15 and gets the remaining 23 -
        // 15 = 8.
        for (const int expected : {15, 8}) {
            const Answer page =
                client.signedCall("ClientUserService.GetOrders", {{"offset", orders.size()}, {"amount", 15}});
            QCOMPARE(page.data["amount"], expected);
            QCOMPARE(page.data["totalAmount"], 23);
            const QJsonArray items = page.data["items"].toArray();
            // Copied one by one, since appending the array itself would nest the whole page as a
            // single element and spoil the next offset.
            std::copy(items.begin(), items.end(), std::back_inserter(orders));
        }
        QCOMPARE(orders.at(0)["orderId"], OrderBook::firstOrderId);
        QCOMPARE(orders.at(0)["items"][0]["properties"]["externalId"], dish.externalId);
        for (qsizetype i = 1; i < orders.size(); ++i) {
            const QJsonValue order = orders.at(i);
            QVERIFY(order["createTimeUTC"].toString() < orders.at(i - 1)["createTimeUTC"].toString());
            QVERIFY(order["properties"]["appPaymentAmount"].toDouble() > 0);
            QCOMPARE(order["orderType"], menu.syncSystem());
            const QJsonValue lastProduct = order["items"].toArray().last();
            // Index 0 is the order placed above. Among the ready ones, i = 3, 7, 11, 15 and 19 end
            // in a product with modifiers, as (3 - 1) % 4 = 2.
            QCOMPARE(lastProduct["modifiers"].toArray().isEmpty(), (i - 1) % 4 != 2);
        }

        const QJsonObject byId{{"order", orders.at(5)["orderId"]}};
        // The single order must equal the listed one field for field; another guest asking for the
        // same id gets cus401.
        QCOMPARE(client.signedCall("ClientUserService.GetOrderById", byId).data.value("item"), orders.at(5));
        client.signIn("9001112234");
        QCOMPARE(client.signedCall("ClientUserService.GetOrderById", byId).code, "cus401");
    }
};

QTEST_GUILESS_MAIN(DemoAccountTest)
#include "DemoAccountTest.moc"
