/*
 * Checks what the app does with server answers that come after the guest has signed out, changed
 * accounts, cancelled a wait or lost the connection. A typical test arms a fault on the test
 * server for a named request, acts through the screens until that request is held or waiting,
 * moves the guest on, and then releases the answer. The outcome is read from three places that
 * must agree: the app's user store, the secret store of the platform, and the server's own record
 * of requests and live tokens. The order of steps carries the meaning: a fault is armed before the
 * action that sends its request, and awaitRequest() comes before the guest moves on. Table-driven
 * tests take their rows from the slot of the same name ending in "_data", as Qt Test does.
 */
#include "support/ui/Journey.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Status = Connectivity::Status;

/// Any numbers but the regular guest's, who has a personal discount and past orders.
constexpr auto OTHER_PHONE = "9990000022";
// A second spare number, for tests in which OTHER_PHONE is itself the number given up. The two
// must differ, or a request for the old number could not be told from one for the new.
constexpr auto THIRD_PHONE = "9990000033";

// Joins the basic steps of Journey into those that several tests share. The start and sign-in
// steps return after their effect has been seen, while sendOrder() returns at once and leaves the
// waiting to its caller.
class Guest : public Journey
{
public:
    // Also starts the app again after quit(). Waiting for GetDiscount gets a start-up request out
    // of the way before the test goes on to arm faults or count requests.
    void startOnline()
    {
        start();
        awaitConnection(Status::Up);
        awaitAnswer("GetDiscount");
    }

    // Waits for the two requests that follow a sign-in. A fault armed with once() for GetFavorites
    // straight after this would otherwise be spent on the sign-in's own request instead of the one
    // the test means.
    void startSignedIn()
    {
        startOnline();
        signIn();
        awaitAnswer("GetFavorites");
        awaitAnswer("GetCustomerDataByPhone");
    }

    // Signs in with the code the server sent last, so no other code may be asked for in between.
    // The alert that follows a change of number is left open, and the callers here tap
    // RootAlert/button1 themselves.
    void signInAs(const QString &phone, Caller caller = {})
    {
        openSignIn(caller);
        askForCode(phone, caller);
        fill("RootAuth/pin", server.auth().lastSmsCode(), caller);
        tap("RootAuth/send", caller);
        seeNo("RootAuth", caller);
        // The closed screen is not enough: callers read authToken from the store as soon as this
        // returns.
        waitFor([this] { return stores().user.isAuthorized(); }, "the sign-in", caller);
    }

    /// Waits until no farewell, nor the renewal of one, is on its way.
    void awaitFarewells(Caller caller = {})
    {
        waitFor(
            [this] {
                const RequestRegistry &registry = app().services().registry;
                // An expired farewell is followed by a RefreshToken and then by a second
                // DeleteToken. Watching DeleteToken alone would end the wait while the renewal is
                // still out, and the request counts read next would be too low.
                return !registry.findMethod("DeleteToken") && !registry.findMethod("RefreshToken");
            },
            "the farewells", caller);
    }

    /// The pairs that the server still holds live, but the standing sign-in's.
    QStringList livePairsLetGo()
    {
        QStringList live = server.auth().liveTokens();
        // With the token in use taken out, an empty result means that the server holds no stray
        // pair, such as one won by a second try or left by an unfinished farewell.
        live.removeAll(stores().user.authToken);
        return live;
    }

    // Fills the user store directly and dispatches the order, with no walk through the order form.
    // The name and phone are the regular guest's whoever is signed in. It does not wait for
    // CreateOrder, so a fault for that request must be armed before the call.
    void sendOrder(int deliverySystem)
    {
        putInBasket("borscht");
        User &user = stores().user;
        const PlaceData &place = stores().place;
        user.name = Account::regularName;
        user.phone = QString("7") + Account::regularPhone;
        user.deliverySystem = deliverySystem;
        // An address goes in for a courier order alone, which is why the tests about saved
        // addresses use Courier. Any other value is treated as pick-up and needs a point and a
        // time instead.
        if (deliverySystem == DeliverySystemObject::Courier) {
            user.setAddress({
                .city = *place.getCityById("yaroslavl"),
                .region = *place.getAreaById("kirovsky", "yaroslavl"),
                .street = *place.getStreetById("svobody", "yaroslavl"),
                .house = "5",
            });
        } else {
            user.deliveryPoint = place.selfDelivery()->points.first();
            user.deliveryTime = "18:00";
        }
        user.paySystem = PaySystemObject::Cash;
        user.showedDiscontCardAlert = true;
        app().dispatcher().dispatch("ROOT_ORDER", "SEND_AN_ORDER");
    }
};

/// A step that differs between the cases of a table.
using Step = std::function<void(Guest &)>;

/// The first file in the folder that holds one of the secrets; empty for none.
QString fileHolding(const QString &folder, const QStringList &secrets)
{
    // Hidden files and subfolders are searched as well, so a secret in a dot file is found. A file
    // that cannot be opened reads as empty and therefore counts as holding none.
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The search is for the raw UTF-8 bytes, so it works inside binary files too, but a secret
        // written as UTF-16 would go unnoticed. The secrets must not be empty, since an empty one
        // is contained in any file.
        if (std::ranges::any_of(secrets, [&bytes](const QString &secret) { return bytes.contains(secret.toUtf8()); })) {
            return file.fileName();
        }
    }
    return {};
}

} // namespace

/// An answer acts only on the sign-in that it was asked for, whatever has become of it meanwhile.
class LateAnswersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both answers are held until the next sign-in stands. One is the server's normal answer and
    // the other the refusal "cas501", as the app may handle the two on different paths.
    void aLateFarewellLeavesTheNextSignInAlone_data()
    {
        QTest::addColumn<Fault>("farewell");
        QTest::newRow("the token deleted") << Fault::hold();
        QTest::newRow("the token not deleted") << Fault::refuse("cas501").held();
    }

    // The farewell of the first account is held at the server while the guest signs in as
    // OTHER_PHONE. When its answer comes, anything it clears would belong to the second sign-in,
    // so the store, the secret store and the side menu must all still show that one.
    void aLateFarewellLeavesTheNextSignInAlone()
    {
        QFETCH(Fault, farewell);
        Guest guest;
        guest.startSignedIn();
        // Armed before signOut(), because once() applies to the next DeleteToken and the sign-out
        // is what sends it.
        guest.server.faults().once("DeleteToken", farewell);
        guest.signOut();
        guest.awaitRequest("DeleteToken");
        guest.signInAs(OTHER_PHONE);
        guest.tap("RootAlert/button1");

        guest.server.faults().release();
        guest.awaitAnswer("DeleteToken");
        const User &user = guest.stores().user;
        QVERIFY(user.isAuthorized());
        QCOMPARE(user.clientId, OTHER_PHONE);
        // The saved record is compared as well as the store. Had the late answer wiped the record
        // alone, the guest would look signed in now and be signed out at the next start.
        QCOMPARE(guest.platform.secrets.signIn().authToken, user.authToken);
        guest.tap("RootHeader/options");
        guest.tap("RootSide/CABINET");
        guest.see("RootSide/SHOW_MY_ORDERS");
    }

    void anOrderGoesToTheAccountItWasSentFrom_data()
    {
        QTest::addColumn<int>("deliverySystem");
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<QString>("account");
        // Once its sign-in has ended, an order that meets an expired token goes as from a guest who is not signed in.
        QTest::newRow("its token expired meanwhile")
            << int(DeliverySystemObject::PickUp) << Fault::refuse("s152").held() << "";
        // This order is accepted as sent, so it stays with the regular guest's account. It goes by
        // courier because its address is what might be saved to the wrong account when the answer
        // comes.
        QTest::newRow("its address kept by no account")
            << int(DeliverySystemObject::Courier) << Fault::hold() << Account::regularPhone;
    }

    /// The guest sends an order signed in, stops waiting for it, and signs in as another number before it is answered.
    void anOrderGoesToTheAccountItWasSentFrom()
    {
        QFETCH(int, deliverySystem);
        QFETCH(Fault, answer);
        QFETCH(QString, account);
        Guest guest;
        guest.startSignedIn();
        guest.server.faults().once("CreateOrder", answer);
        guest.sendOrder(deliverySystem);
        guest.awaitRequest("CreateOrder");
        // The cancel closes the wait box but does not recall the order: the server still places it
        // once the answer is released.
        guest.tap("RootBusy/cancel");
        guest.signOut();
        guest.signInAs(OTHER_PHONE);
        guest.tap("RootAlert/button1");
        // Noted before the release, so that the checks below compare with the new sign-in as it
        // was before the late answer touched anything.
        const QString otherToken = guest.stores().user.authToken;

        guest.server.faults().release();
        guest.see("RootAlert/message", "заказ №5001 успешно");
        guest.awaitAnswer("CreateOrder");
        const QList<Order> &placed = guest.server.orders().placed();
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().phone, account);
        // In the expired-token row this is the second CreateOrder, sent after the "s152".
        // Repeating it with whatever token the store holds by then would put the order on
        // OTHER_PHONE's account, and the zero count below shows that no renewal was tried for it
        // either.
        QVERIFY(guest.server.last("CreateOrder").data["token"] != otherToken);
        QCOMPARE(guest.server.count("RefreshToken"), 0);
        // The sign-in under which it went has ended, so no account is to keep its address.
        QVERIFY(!guest.app().services().registry.findMethod("SaveAddress"));
        QVERIFY(guest.server.accounts().account(OTHER_PHONE).addresses.isEmpty());
        QVERIFY(guest.server.accounts().account(Account::regularPhone).addresses.isEmpty());
        QVERIFY(guest.stores().user.myAddresses.isEmpty());
        QCOMPARE(guest.stores().user.authToken, otherToken);
        QVERIFY(guest.stores().user.isAuthorized());
    }

    // Two codes are asked for the same number and the first answer comes last. If that late answer
    // put its older session in place of the newer one, the code typed below would go with the
    // wrong session and the sign-in would not end in "cas300".
    void onlyTheLatestCodeCounts()
    {
        Guest guest;
        guest.startOnline();
        guest.openSignIn();
        guest.fill("RootAuth/phone", OTHER_PHONE);
        guest.server.faults().once("SendCodeToPhone", Fault::hold());
        guest.tap("RootAuth/getPin");
        guest.awaitRequest("SendCodeToPhone");
        // The button has to come back before it can be pressed again. The first answer is still
        // held here, so both requests are open at once.
        guest.awaitEnabled("RootAuth/getPin");
        guest.tap("RootAuth/getPin");
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.sendSms"));
        guest.tap("RootAlert/button1");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinSent"));
        guest.tap("RootMessenger/close");

        guest.server.faults().release();
        guest.awaitAnswer("SendCodeToPhone");
        // The server makes a code when the request arrives, not when the answer leaves, so the
        // last code is that of the second request although the first answer came later.
        guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        guest.tap("RootAuth/send");
        guest.seeNo("RootAuth");
        QCOMPARE(guest.server.last("CreateTokenBySession").resultCode, "cas300");
        QVERIFY(guest.stores().user.isAuthorized());
        QCOMPARE(guest.stores().user.clientId, OTHER_PHONE);
    }

    // The first try waits either at the server or inside the app for the connection, and the
    // second press carries either the same code or a different one. The rows pair these up, so
    // both values of each column are met.
    void aSecondPressWaitsForTheFirstTry_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("sameCode");
        QTest::newRow("the same code, the first held by the server") << false << true;
        QTest::newRow("a wrong code, the first waiting for the connection") << true << false;
    }

    /// The guest presses «Войти», cancels its wait box, and presses it again before the token has come: each try would
    /// win a pair of its own for the same session.
    void aSecondPressWaitsForTheFirstTry()
    {
        QFETCH(bool, offline);
        QFETCH(bool, sameCode);
        Guest guest;
        guest.startOnline();
        guest.openSignIn();
        guest.askForCode(OTHER_PHONE);
        const QString code = guest.server.auth().lastSmsCode();
        guest.fill("RootAuth/pin", code);
        const RequestRegistry &registry = guest.app().services().registry;
        if (offline) {
            guest.goOffline();
            guest.tap("RootMessenger/close");
            guest.tap("RootAuth/send");
            guest.waitFor([&] { return !registry.waiting(RespondObject::Waiting::ForInternet).isEmpty(); },
                          "the try to wait");
        } else {
            guest.server.faults().once("CreateTokenBySession", Fault::hold());
            guest.tap("RootAuth/send");
            guest.awaitRequest("CreateTokenBySession");
            guest.tap("RootBusy/cancel");
        }
        guest.seeNo("RootBusy");
        // Relies on the cancel leaving the request registered, since the result is used without a
        // check. The uid is what later shows that the second press came back to this same try.
        const QString first = registry.findMethod("CreateTokenBySession")->respond.mUid;
        // The wrong code must differ from the one sent: it is "1111", or "2222" when the server
        // happened to send "1111".
        guest.fill("RootAuth/pin", sameCode ? code : code == u"1111" ? "2222" : "1111");
        guest.tap("RootAuth/send");
        guest.see("RootBusy");
        QCOMPARE(guest.screens().RootBusy.frameData().mUid, first);
        // Offline the first try has not left the app, so the server has seen 0. Online it has seen
        // the held one, so 1. After the answer both rows must stand at 1, which shows that the
        // second press sent nothing.
        QCOMPARE(guest.server.count("CreateTokenBySession"), offline ? 0 : 1);

        offline ? guest.goOnline() : guest.server.faults().release();
        guest.seeNo("RootAuth");
        const User &user = guest.stores().user;
        guest.waitFor([&user] { return user.isAuthorized(); }, "the sign-in");
        guest.awaitAnswer("GetFavorites");
        QCOMPARE(guest.server.count("CreateTokenBySession"), 1);
        QCOMPARE(user.clientId, OTHER_PHONE);
        // In the wrong-code row the field holds a code with which the token was not won. The store
        // could look right and still sign with that code, so the answer to a signed request is
        // checked too.
        QCOMPARE(guest.server.last("GetFavorites").resultCode, "cus700");
        QCOMPARE(guest.livePairsLetGo(), QStringList());
    }

    /// The sign-in read from the file has yet to be confirmed when the guest starts another on the sign-in screen.
    void aSavedSignInAndANewOneGoTheirOwnWays_data()
    {
        QTest::addColumn<bool>("savedEnds");
        QTest::newRow("the saved one is confirmed") << false;
        QTest::newRow("the saved one ends") << true;
    }

    // The app is closed and started again with GetAccountData held, which leaves the saved sign-in
    // unconfirmed while the sign-in screen is used. The two share one user store, so each could
    // overwrite the number or the code of the other.
    void aSavedSignInAndANewOneGoTheirOwnWays()
    {
        QFETCH(bool, savedEnds);
        Guest guest;
        guest.startSignedIn();
        guest.quit();
        // When the saved sign-in is to end, this happens in two steps: "s152" to GetAccountData
        // makes the app try RefreshToken, and the "cas402" armed below refuses it.
        guest.server.faults().once("GetAccountData", savedEnds ? Fault::refuse("s152").held() : Fault::hold());
        guest.server.faults().once("RefreshToken", Fault::refuse("cas402"));
        guest.startOnline();
        guest.awaitRequest("GetAccountData");
        guest.openSignIn();
        const User &user = guest.stores().user;
        if (!savedEnds) {
            guest.fill("RootAuth/phone", OTHER_PHONE);
            guest.press(Qt::Key_Return);
            guest.tap("RootAuth/close");
            guest.server.faults().release();
            guest.waitFor([&user] { return user.isAuthorized(); }, "the saved sign-in");
            guest.awaitAnswer("GetFavorites");
            // Signed with the saved sign-in's own number, not with the one typed for another.
            QCOMPARE(guest.server.last("GetFavorites").resultCode, "cus700");
            QCOMPARE(user.clientId, Account::regularPhone);
            return;
        }
        // The new sign-in's code comes only after the saved sign-in has ended, which leaves the new one be.
        const int codes = guest.server.count("SendCodeToPhone");
        guest.server.faults().once("SendCodeToPhone", Fault::hold());
        guest.fill("RootAuth/phone", OTHER_PHONE);
        guest.awaitEnabled("RootAuth/getPin");
        guest.tap("RootAuth/getPin");
        guest.awaitRequest("SendCodeToPhone", codes + 1);
        const QString code = guest.server.auth().lastSmsCode();
        guest.fill("RootAuth/pin", code);
        // Released by name, so that the answer to SendCodeToPhone stays held. A plain release()
        // would let both go, and the code could arrive before the saved sign-in has ended.
        guest.server.faults().release("GetAccountData");
        guest.awaitRequest("RefreshToken");
        guest.awaitAnswer("RefreshToken");
        QVERIFY(!user.isAuthorized());
        guest.server.faults().release();
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinSent"));
        guest.tap("RootMessenger/close");
        // The code was typed before the saved sign-in ended. Clearing that sign-in must not empty
        // the field of the new one.
        guest.see("RootAuth/pin", code);
        guest.tap("RootAuth/send");
        guest.seeNo("RootAuth");
        guest.waitFor([&user] { return user.isAuthorized(); }, "the new sign-in");
        QCOMPARE(user.clientId, OTHER_PHONE);
    }

    /// The saved sign-in has yet to be confirmed when the guest signs in as another number.
    void aNewSignInEndsTheSavedOneAtTheServer()
    {
        Guest guest;
        guest.startSignedIn();
        const QString saved = guest.stores().user.authToken;
        guest.quit();
        guest.server.faults().once("GetAccountData", Fault::hold());
        guest.startOnline();
        guest.awaitRequest("GetAccountData");
        guest.signInAs(OTHER_PHONE);
        guest.tap("RootAlert/button1");

        // The farewell has to go out while GetAccountData is still held, so ending the saved pair
        // may not depend on its being confirmed first.
        guest.awaitRequest("DeleteToken");
        guest.awaitAnswer("DeleteToken");
        // Signed by the saved sign-in's own secrets, or the server would not have taken it.
        QCOMPARE(guest.server.last("DeleteToken").data["token"], saved);
        QCOMPARE(guest.server.last("DeleteToken").resultCode, "cas500");
        QVERIFY(guest.server.auth().hasEnded(saved));
        // The late confirmation now comes for a sign-in already ended, and must not bring the
        // regular guest back into the store.
        guest.server.faults().release();
        const User &user = guest.stores().user;
        QVERIFY(user.isAuthorized());
        QCOMPARE(user.clientId, OTHER_PHONE);
        QVERIFY(!guest.server.auth().hasEnded(user.authToken));
    }

    /// The guest gives up a number for another while the connection is away, and a request of the first waits for it.
    void aSignInGivenUpAsksNoMore_data()
    {
        QTest::addColumn<Step>("waitWithIt");
        QTest::newRow("its code") << Step([](Guest &guest) {
            guest.goOffline();
            guest.tap("RootMessenger/close");
            guest.fill("RootAuth/phone", OTHER_PHONE);
            guest.tap("RootAuth/getPin");
        });
        // Here the code has already come, so OTHER_PHONE has a session at the server and the
        // waiting request is the one that would use it up. In the row above the request for the
        // code is itself the one that waits.
        QTest::newRow("a try of its code") << Step([](Guest &guest) {
            guest.askForCode(OTHER_PHONE);
            guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
            guest.goOffline();
            guest.tap("RootMessenger/close");
            guest.tap("RootAuth/send");
        });
    }

    // The guest changes to THIRD_PHONE while a request for OTHER_PHONE waits for the connection.
    // Going online lets the waiting requests out, and nothing for the first number may be among
    // them.
    void aSignInGivenUpAsksNoMore()
    {
        QFETCH(Step, waitWithIt);
        Guest guest;
        guest.startOnline();
        guest.openSignIn();
        const RequestRegistry &registry = guest.app().services().registry;
        const auto awaitWaiting = [&](qsizetype count) {
            guest.waitFor([&] { return registry.waiting(RespondObject::Waiting::ForInternet).size() == count; },
                          "the request to wait");
        };
        waitWithIt(guest);
        awaitWaiting(1);
        const QString givenUp = guest.server.auth().lastSmsSession();
        const int codes = guest.server.count("SendCodeToPhone");

        guest.tap("RootAuth/edit");
        guest.fill("RootAuth/phone", THIRD_PHONE);
        guest.tap("RootAuth/getPin");
        guest.tap("RootAlert/button1");
        // The request given up is still listed beside the new one, so a count of 2 is right here.
        // What matters is which of them reaches the server once the connection is back.
        awaitWaiting(2);
        guest.goOnline();
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinSent"));
        guest.tap("RootMessenger/close");
        guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        guest.tap("RootAuth/send");
        guest.seeNo("RootAuth");
        QCOMPARE(guest.stores().user.clientId, THIRD_PHONE);
        const QList<Request> sent = guest.server.requests("SendCodeToPhone");
        // Starts after the requests made before the change of number. If there was 1, checking
        // begins at sent[1], so the code properly asked for OTHER_PHONE is not mistaken for a late
        // one.
        for (qsizetype after = codes; after < sent.size(); ++after) {
            QCOMPARE(sent[after].data["phone"], QString("+7") + THIRD_PHONE);
        }
        // A used session would mean that the waiting try went out after all and won a token for
        // the number given up.
        QVERIFY(!guest.server.auth().isSessionUsed(givenUp));
    }

    void aTokenWonForNobodyIsEnded_data()
    {
        QTest::addColumn<Step>("meanwhile");
        QTest::addColumn<bool>("signsIn");
        // The one row that still signs in: cancelling the wait box leaves the number and the code
        // as they were, so the token is still wanted.
        QTest::newRow("nothing but the cancel") << Step([](Guest &) {}) << true;
        QTest::newRow("the number edited") << Step([](Guest &guest) {
            guest.tap("RootAuth/edit");
            guest.fill("RootAuth/phone", THIRD_PHONE);
        }) << false;
        QTest::newRow("a code asked for another number") << Step([](Guest &guest) {
            guest.tap("RootAuth/edit");
            guest.fill("RootAuth/phone", THIRD_PHONE);
            guest.tap("RootAuth/getPin");
            guest.tap("RootAlert/button1");
            // The first request was for OTHER_PHONE, so the second is the new number's. Waiting
            // for it makes sure that a newer session stands at the server before the old token
            // arrives.
            guest.awaitRequest("SendCodeToPhone", 2);
        }) << false;
    }

    /// The guest presses «Войти», cancels its wait box, and goes on before the token comes.
    void aTokenWonForNobodyIsEnded()
    {
        QFETCH(Step, meanwhile);
        QFETCH(bool, signsIn);
        Guest guest;
        guest.startOnline();
        guest.openSignIn();
        guest.askForCode(OTHER_PHONE);
        const QString session = guest.server.auth().lastSmsSession();
        guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        guest.server.faults().once("CreateTokenBySession", Fault::hold());
        guest.tap("RootAuth/send");
        guest.awaitRequest("CreateTokenBySession");
        guest.tap("RootBusy/cancel");
        meanwhile(guest);

        guest.server.faults().release();
        guest.awaitAnswer("CreateTokenBySession");
        const User &user = guest.stores().user;
        if (signsIn) {
            // The guest stopped waiting, not signing in: the screen still asks for it.
            guest.seeNo("RootAuth");
            QVERIFY(user.isAuthorized());
            QCOMPARE(user.clientId, OTHER_PHONE);
            QCOMPARE(guest.server.count("DeleteToken"), 0);
            return;
        }
        // The token came for a number the guest has left, so the app has to end it unasked.
        // Dropping it silently would leave a live pair at the server that nobody could end.
        guest.awaitAnswer("DeleteToken");
        const Request farewell = guest.server.last("DeleteToken");
        const QString token = farewell.data["token"].toString();
        QCOMPARE(farewell.resultCode, "cas500");
        QCOMPARE(guest.server.auth().accountOf(token), OTHER_PHONE);
        // The session is the second of the token's parts between dots: section('.', 1, 1) of
        // "a.b.c" gives "b". It ties the ended token to the first number's session and not to one
        // made later.
        QCOMPARE(token.section('.', 1, 1), session);
        QVERIFY(guest.server.auth().hasEnded(token));
        QVERIFY(!user.isAuthorized() && user.authToken.isEmpty());
        guest.see("RootAuth");
        guest.waitFor([&] { return guest.platform.secrets.signIn().farewells.isEmpty(); }, "the farewell forgotten");
    }

    /// A refused renewal ends the sign-in while a past order of its account is on its way.
    void aPastOrderOfAnEndedSignInStaysShut()
    {
        Guest guest;
        guest.startSignedIn();
        guest.app().dispatcher().dispatch("ROOT_SIDE", "SHOW_MY_ORDERS");
        guest.server.faults().once("GetOrderById", Fault::hold());
        guest.tap("RootMyOrders/order:3");
        guest.awaitRequest("GetOrderById");
        // This starts the chain that ends the sign-in: GetFavorites gets "s152", the app tries
        // RefreshToken, and "cas401" refuses it. Both faults must be armed before getFavorites()
        // is called.
        guest.server.faults().once("GetFavorites", Fault::refuse("s152"));
        guest.server.faults().once("RefreshToken", Fault::refuse("cas401"));
        guest.app().services().requests.getFavorites();
        guest.see("RootAuth");
        // Ending the sign-in has to take the request out of the registry, so that its late answer
        // finds nothing to open and no wait box stays behind.
        QVERIFY(!guest.app().services().registry.findMethod("GetOrderById"));
        guest.seeNo("RootBusy");

        guest.server.faults().release();
        guest.tap("RootAuth/close");
        guest.signInAs(OTHER_PHONE);
        guest.tap("RootAlert/button1");
        // Checked after a whole new sign-in, by which time the released answer has had several
        // round trips in which to arrive and open the order by mistake.
        QVERIFY(!guest.shows("RootMyOrder"));
        guest.see("RootPlace");
    }

    /// No screen offers it today.
    void aDiscardWithNoOrderHeldLeavesTheOtherRequestsAlone()
    {
        Guest guest;
        guest.startSignedIn();
        guest.server.faults().once("GetOrders", Fault::hold());
        guest.app().dispatcher().dispatch("ROOT_SIDE", "SHOW_MY_ORDERS");
        guest.awaitRequest("GetOrders");
        // GetOrders is held on purpose, so that there is a request which a discard without an
        // order of its own could wrongly cancel. The list shown after the release proves that it
        // was left alone.
        guest.app().services().requests.discardOrder();

        guest.server.faults().release();
        guest.see("RootMyOrders/order:0", "#5000");
        QCOMPARE(guest.server.count("DiscardOrder"), 0);
    }

    /// The guest changes the form while the order is under way.
    void theAddressKeptIsTheOneTheOrderWentWith()
    {
        Guest guest;
        guest.startSignedIn();
        guest.server.faults().once("CreateOrder", Fault::hold());
        guest.sendOrder(DeliverySystemObject::Courier);
        guest.awaitRequest("CreateOrder");
        User &user = guest.stores().user;
        // The order has already gone with house "5" and no flat. If the address were read from the
        // form when the answer comes, "7" and "12" would be saved instead.
        user.house = "7";
        user.flat = "12";

        guest.server.faults().release();
        guest.see("RootAlert/message", "заказ №5001 успешно");
        guest.awaitAnswer("SaveAddress");
        const QList<QJsonObject> kept = guest.server.accounts().account(Account::regularPhone).addresses;
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first()["house"], "5");
        QCOMPARE(kept.first()["flat"], "");
    }

    void aSignOutMadeOfflineSignsItself_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("the connection back") << false;
        QTest::newRow("the app closed before the connection is back") << true;
    }

    void aSignOutMadeOfflineSignsItself()
    {
        QFETCH(bool, restart);
        Guest guest;
        guest.startSignedIn();
        // Copied before the sign-out, because the token and the session are needed below to
        // recognise the farewell after the store has let them go.
        const UserSaveObject signedIn = guest.stores().user.dataForSave();
        guest.goOffline();
        guest.tap("RootMessenger/close");
        guest.signOut();
        guest.waitFor([&] { return guest.app().services().registry.findMethod("DeleteToken"); }, "the farewell");
        // While it waits, its secrets are in the encrypted store, and in no file.
        const auto keptApart = [&] {
            const QList<SignIn> kept = guest.platform.secrets.signIn().farewells;
            const QString file = fileHolding(guest.cacheFolder(), {signedIn.authToken, signedIn.authSession});
            return kept.size() == 1 && kept.first().token == signedIn.authToken && file.isEmpty();
        };
        QVERIFY(keptApart());
        if (restart) {
            guest.quit();
            // Checked again after closing, since saving at exit is another moment at which the
            // secrets could reach a file or the farewell could be lost.
            QVERIFY(keptApart());
            // launch() and not startOnline(), which would wait for a connection that is still
            // away.
            guest.launch();
        }

        guest.goOnline();
        guest.awaitRequest("DeleteToken");
        guest.awaitAnswer("DeleteToken");
        QCOMPARE(guest.server.last("DeleteToken").data["token"], signedIn.authToken);
        QCOMPARE(guest.server.last("DeleteToken").resultCode, "cas500");
        QVERIFY(guest.server.auth().hasEnded(signedIn.authToken));
        guest.waitFor([&] { return guest.platform.secrets.holdsNoSecret(); }, "the farewell forgotten");
    }

    void anExpiredFarewellRenewsItsPairToEndIt_data()
    {
        QTest::addColumn<Step>("signOut");
        QTest::addColumn<Fault>("renewal");
        QTest::addColumn<bool>("kept");
        const Step signOut = [](Guest &guest) { guest.signOut(); };
        // A default Fault carries no answer of its own, so RefreshToken is answered as usual. The
        // last column tells whether the farewell must still be in the secret store at the end.
        QTest::newRow("a sign-out") << signOut << Fault() << false;
        QTest::newRow("a sign-out made offline, sent after a restart") << Step([](Guest &guest) {
            guest.goOffline();
            guest.tap("RootMessenger/close");
            guest.signOut();
            guest.waitFor([&] { return guest.app().services().registry.findMethod("DeleteToken"); }, "the farewell");
            guest.quit();
            guest.launch();
            guest.goOnline();
        }) << Fault() << false;
        // A refusal leaves nothing that signs.
        QTest::newRow("its renewal refused") << signOut << Fault::refuse("cas402") << false;
        // The renewed pair waits for a later try, or the two requests would go on for ever.
        QTest::newRow("a server that takes no farewell") << Step([signOut](Guest &guest) {
            guest.server.faults().always("DeleteToken", Fault::refuse("s152"));
            signOut(guest);
        }) << Fault() << true;
    }

    /// The server answers "s152" to a farewell whose token has expired.
    void anExpiredFarewellRenewsItsPairToEndIt()
    {
        QFETCH(Step, signOut);
        QFETCH(Fault, renewal);
        QFETCH(bool, kept);
        Guest guest;
        guest.server.auth().setExpiresFarewells(true);
        guest.startSignedIn();
        const UserSaveObject signedIn = guest.stores().user.dataForSave();
        // The tokens expire after the sign-in, whose own requests need a live one, and before the
        // sign-out, whose farewell must meet an expired one.
        guest.server.auth().expireTokens();
        guest.server.faults().once("RefreshToken", renewal);
        signOut(guest);

        guest.awaitRequest("RefreshToken");
        guest.awaitFarewells();
        // Its own pair, renewed once.
        const Request renewed = guest.server.last("RefreshToken");
        QCOMPARE(renewed.data["token"], signedIn.authToken);
        QCOMPARE(renewed.data["refreshToken"], signedIn.authRefreshToken);
        QCOMPARE(guest.server.count("RefreshToken"), 1);
        const bool refused = renewal.answer.has_value();
        // The usual course is DeleteToken, "s152", RefreshToken, DeleteToken, which makes 2. A
        // refused renewal leaves nothing to sign the second with, so 1. The server that takes no
        // farewell also stops at 2, which shows that the app renews once and does not loop.
        QCOMPARE(guest.server.count("DeleteToken"), refused ? 1 : 2);
        QVERIFY(!guest.stores().user.isAuthorized());
        if (kept) {
            QCOMPARE(guest.platform.secrets.signIn().farewells.size(), 1);
            return;
        }
        guest.waitFor([&] { return guest.platform.secrets.holdsNoSecret(); }, "the farewell forgotten");
        if (!refused) {
            const Request farewell = guest.server.last("DeleteToken");
            QCOMPARE(farewell.resultCode, "cas500");
            QVERIFY(farewell.data["token"] != signedIn.authToken);
            // A renewal changes the token but keeps the session, so the pair ended is shown to be
            // the signed-out guest's own.
            QCOMPARE(guest.server.auth().sessionOf(farewell.data["token"].toString()), signedIn.authSession);
            QCOMPARE(guest.server.auth().liveTokens(), QStringList());
        }
    }

    void aFarewellIsForgottenOnlyOnItsOwnAnswer_data()
    {
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<Step>("later");
        // The three steps defined here are the occasions on which a kept farewell is sent again:
        // another sign-in, a restart, and the return of the connection.
        const Step signIn = [](Guest &guest) {
            guest.signInAs(OTHER_PHONE);
            guest.tap("RootAlert/button1");
        };
        const Step restart = [](Guest &guest) {
            guest.quit();
            guest.startOnline();
        };
        const Step reconnect = [](Guest &guest) {
            guest.goOffline();
            guest.tap("RootMessenger/close");
            guest.goOnline();
        };
        QTest::newRow("garbled, then another number's sign-in") << Fault::garble() << signIn;
        QTest::newRow("lost with the connection up, then another number's sign-in") << Fault::drop() << signIn;
        QTest::newRow("another request's code, then a restart") << Fault::refuse("cus201") << restart;
        // The code is the one that marks a farewell as done, but it comes in a refusal. Judging by
        // the code alone would forget a pair that is still live.
        QTest::newRow("its own code as an error, then a restart") << Fault::refuse("cas500") << restart;
        QTest::newRow("a code listed nowhere, then the connection back") << Fault::refuse("s103") << reconnect;
    }

    /// Its pair may still be live after any answer but "cas500" and "cas501".
    void aFarewellIsForgottenOnlyOnItsOwnAnswer()
    {
        QFETCH(Fault, answer);
        QFETCH(Step, later);
        Guest guest;
        guest.startSignedIn();
        const QString token = guest.stores().user.authToken;
        guest.server.faults().once("DeleteToken", answer);
        guest.signOut();
        guest.awaitRequest("DeleteToken");
        guest.awaitAnswer("DeleteToken");
        // Kept, and not tried again at once.
        QCOMPARE(guest.platform.secrets.signIn().farewells.value(0).token, token);
        QCOMPARE(guest.server.count("DeleteToken"), 1);

        later(guest);
        // The fault was armed with once(), so this second farewell gets the server's own answer,
        // and that is the one on which it may be forgotten.
        guest.awaitRequest("DeleteToken", 2);
        guest.waitFor([&] { return guest.platform.secrets.signIn().farewells.isEmpty(); }, "the farewell forgotten");
        QCOMPARE(guest.server.count("DeleteToken"), 2);
        QCOMPARE(guest.server.last("DeleteToken").data["token"], token);
        QCOMPARE(guest.server.last("DeleteToken").resultCode, "cas500");
        QCOMPARE(guest.livePairsLetGo(), QStringList());
    }

    void farewellsKeptWithoutTheFileStillGo_data()
    {
        QTest::addColumn<bool>("olderEntry");
        QTest::newRow("in the record") << false;
        QTest::newRow("in the entry of an earlier version") << true;
    }

    /// The app's files have gone, but not the encrypted store, as when the app is installed anew on some phones. A
    /// sign-in kept there without its file signs nobody in, and is ended as well.
    void farewellsKeptWithoutTheFileStillGo()
    {
        QFETCH(bool, olderEntry);
        Guest guest;
        // Both pairs are made at the server directly. The app has not seen them and no file of its
        // own mentions them, so the secret store is the one place it can learn of them.
        const Credentials kept = guest.server.auth().signIn(Account::regularPhone);
        const Credentials letGo = guest.server.auth().signIn(OTHER_PHONE);
        const QJsonArray farewells{QJsonObject{
            {"clientId", OTHER_PHONE}, {"session", letGo.session}, {"pin", letGo.code}, {"token", letGo.token}}};
        const QJsonObject record{
            {"clientId", Account::regularPhone}, {"authSession", kept.session},           {"authPin", kept.code},
            {"authToken", kept.token},           {"authRefreshToken", kept.refreshToken}, {"farewells", farewells}};
        const QJsonDocument stored = olderEntry ? QJsonDocument(farewells) : QJsonDocument(record);
        // The record lies under "signIn" and holds a sign-in together with its farewells, while
        // the older entry lies under "farewells" and is the bare array.
        guest.platform.secrets.secrets.insert(olderEntry ? "farewells" : "signIn", stored.toJson());
        guest.startOnline();

        // From the record two pairs must be ended, the listed farewell and the sign-in itself. The
        // older entry names just the farewell, so one request is right and the other pair, which
        // the app was not told of, stays live.
        guest.awaitRequest("DeleteToken", olderEntry ? 1 : 2);
        guest.awaitAnswer("DeleteToken");
        QVERIFY(!guest.stores().user.isAuthorized());
        QVERIFY(guest.server.auth().hasEnded(letGo.token));
        QCOMPARE(guest.server.auth().hasEnded(kept.token), !olderEntry);
        guest.waitFor([&] { return guest.platform.secrets.holdsNoSecret(); }, "the farewells forgotten");
    }
};

JOURNEY_MAIN(LateAnswersTest)
#include "LateAnswersTest.moc"
