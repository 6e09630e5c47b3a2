/*
 * Drives the whole app through a simulated guest and checks what becomes of requests that cannot
 * finish at once: those made offline, refused for an expired token, held back, lost, cancelled or
 * asked for twice. A test starts its own Journey, usually through startOnline or startSignedIn,
 * and sets faults on the journey's server before the action that sends the request. It then acts
 * through the screens, the dispatcher or the request service, waits for the app to settle, and
 * lets held answers go with release(). The outcome is read from three places: the request
 * registry, the stores and screens, and the server's record of what reached it. Order matters
 * throughout, since a fault set too late misses its request and a release made too early finds
 * nothing held.
 */
#include "support/ui/Journey.h"

#include <QJsonArray>
#include <QSet>
#include <QSignalSpy>

namespace {

using Status = Connectivity::Status;
using Waiting = RespondObject::Waiting;

// Waiting for the GetDiscount answer as well as the connection keeps this start-up request from
// mixing with the ones a test makes, counts or delays.
void startOnline(Journey &guest)
{
    guest.start();
    guest.awaitConnection(Status::Up);
    guest.awaitAnswer("GetDiscount");
}

// Signing in sends GetFavorites and GetCustomerDataByPhone by itself. Both are awaited so that a
// later one-time fault, such as the hold on GetFavorites in anExpiredTokenIsRefreshedOnce, meets
// the test's own request and not one left over from the sign-in.
void startSignedIn(Journey &guest)
{
    startOnline(guest);
    guest.signIn();
    guest.awaitAnswer("GetFavorites");
    guest.awaitAnswer("GetCustomerDataByPhone");
}

// Polls until the number waiting for this one reason equals count exactly, so a count of 0 waits
// for that queue to empty. Requests waiting for other reasons do not enter into it.
void awaitWaiting(Journey &guest, Waiting reason, int count)
{
    guest.waitFor([&] { return guest.app().services().registry.waiting(reason).size() == count; }, "requests to wait");
}

// Writes the order details straight into the stores in place of filling in the order screen, then
// dispatches the same operation as the app. The basket is left as it is, so the caller fills it
// first. Calling it again repeats the send with the same details.
void sendOrder(Journey &guest, int paySystem = PaySystemObject::Cash, int deliverySystem = DeliverySystemObject::PickUp)
{
    User &user = guest.stores().user;
    const PlaceData &place = guest.stores().place;
    user.name = "Анна";
    user.phone = "79990000010";
    user.deliverySystem = deliverySystem;
    // The lookups are dereferenced unchecked, so the venue's data must be loaded and must contain
    // these ids. Start the guest before calling this.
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
    user.paySystem = paySystem;
    user.showedDiscontCardAlert = true;
    guest.app().dispatcher().dispatch("ROOT_ORDER", "SEND_AN_ORDER");
}

/// A card order whose bank cannot be reached, so that the menu offers cash.
void offerCash(Journey &guest)
{
    // The order itself is accepted and just the question about its payment is refused. Callers
    // therefore begin with one placed order and an emptied basket, and the fault is used up by the
    // time they go on.
    guest.server.faults().once("GetPaymentInfo", Fault::refuse("ps_alfabank_101"));
    guest.putInBasket("borscht");
    sendOrder(guest, PaySystemObject::Card);
    guest.see("RootButtonsMenu/PAY_BY_MONEY");
}

/// The requests' own ids, which stay the same when a request goes to the server a second time.
QSet<QString> idsOf(const QList<Request> &requests)
{
    // A set folds repeats together: one request delivered twice gives size 1, while two separate
    // requests give size 2, which a plain count of deliveries could not tell apart.
    QSet<QString> ids;
    for (const Request &request : requests) {
        ids.insert(request.data["mUid"].toString());
    }
    return ids;
}

// Both requests are signed, so after expireTokens() each of them meets the expired token, which
// gives the renewal tests two requests competing for one refresh.
void askTwoThings(Journey &guest)
{
    guest.app().services().requests.getAddresses();
    guest.app().services().requests.getFavorites();
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus "_data" and runs it once per row, so
// the two must be renamed together. The type in QFETCH has to match the one given to addColumn. No
// state passes between slots, because each test makes its own Journey.
class WaitingRequestsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestsMadeOfflineGoOutWhenTheConnectionReturns()
    {
        Journey guest;
        startSignedIn(guest);
        guest.goOffline();
        guest.see("RootMessenger", guest.textOf("RootMessenger.text.disconnected"));
        // The message is closed here so that the check after the next probe can tell whether a
        // repeated failure brings it back.
        guest.tap("RootMessenger/close");

        guest.app().services().requests.getAddresses();
        guest.app().services().requests.getDiscount();
        awaitWaiting(guest, Waiting::ForInternet, 2);
        // Requests that wait for the connection must not block the guest behind the busy screen.
        QVERIFY(!guest.shows("RootBusy"));
        // The id has to be read while the request is still in the registry, as it is compared with
        // the one that reaches the server later.
        const QString mUid = guest.app().services().registry.findMethod("GetAddresses")->respond.mUid;

        // The spy is created after both requests are waiting, so a report it catches comes from
        // later activity. The closed message must stay closed through that report.
        const QSignalSpy reports(&guest.app().services().apiClient, &ApiClient::apiEvent);
        guest.waitFor([&reports] { return !reports.isEmpty(); }, "the app to probe again");
        QVERIFY(!guest.shows("RootMessenger"));

        // Moving the clock by 60 seconds separates the moment of asking from the moment of
        // sending. The request that goes out must carry the later time but keep its old mUid.
        guest.platform.clock.time = guest.platform.clock.time.addSecs(60);
        // Without this, last() could return a request from the start-up, since GetDiscount was
        // already sent then.
        guest.server.clearRequests();
        guest.goOnline();
        guest.see("RootMessenger", guest.textOf("RootMessenger.text.connected"));
        guest.awaitAnswer("GetAddresses");
        guest.awaitAnswer("GetDiscount");
        const Request resent = guest.server.last("GetAddresses");
        QCOMPARE(resent.resultCode, "cus800");
        QCOMPARE(resent.data["mUid"], mUid);
        QCOMPARE(resent.data["time"].toInteger(), guest.platform.clock.time.toMSecsSinceEpoch());
        // The discount request goes out unsigned even though the guest is signed in.
        QCOMPARE(guest.server.last("GetDiscount").data["isSigned"], false);
    }

    void aNewerOrderReplacesTheOneThatWaits()
    {
        Journey guest;
        startOnline(guest);
        guest.goOffline();
        // The first pass queues an order with one dish, the second an order with two, and one
        // order waits after each. The two products found in the request at the end show that the
        // newer order took the older one's place.
        for (const char *dish : {"borscht", "kvass"}) {
            guest.putInBasket(dish);
            sendOrder(guest);
            guest.seeNo("RootBusy");
            awaitWaiting(guest, Waiting::ForInternet, 1);
        }

        // Sending once more while the waiting order is on its way must not place a second one.
        guest.server.faults().once("CreateOrder", Fault::hold());
        // The hold on CreateOrder is in place before the connection returns, so the waiting order
        // is caught on its way and the next send happens while it has no answer.
        guest.goOnline();
        guest.awaitRequest("CreateOrder");
        sendOrder(guest);
        // The repeated send shows the wait for the order already under way, and the count of 1
        // below confirms that no other was made.
        guest.see("RootBusy");
        guest.server.faults().release();
        guest.see("RootAlert/message", "заказ №5001 успешно");
        guest.seeNo("RootBusy");
        guest.awaitAnswer("CreateOrder");
        QCOMPARE(guest.server.count("CreateOrder"), 1);
        QCOMPARE(guest.server.last("CreateOrder").data["products"].toArray().size(), 2);
    }

    // An order that left the app without an answer may or may not have been placed. Unlike an
    // order that never went out, it must not join the queue for the connection, since sending it
    // from there could place it twice.
    void anOrderThatMayHaveArrivedIsNotSentAgainUnasked()
    {
        Journey guest;
        startOnline(guest);
        guest.putInBasket("borscht");
        // The server takes the request but its answer is lost, and held() delays that outcome
        // until release(). This leaves time to bring the connection down while the order is still
        // out.
        guest.server.faults().once("CreateOrder", Fault::loseAnswer().held());
        sendOrder(guest);
        guest.awaitRequest("CreateOrder");
        // The failing probe makes the app consider itself disconnected before the order's own
        // outcome is known.
        guest.server.faults().once(Request::probe, Fault::httpStatus(503));
        guest.app().onNetworkChange();
        guest.awaitConnection(Status::Down);

        guest.server.faults().release();
        guest.see("RootButtonsMenu/SEND_REQUEST_AGAIN");
        // With the order gone from the registry, nothing is left to send it when the connection
        // returns. A repeat has to come from the guest through the menu.
        QVERIFY(!guest.app().services().registry.findMethod("CreateOrder"));
    }

    void aCancelledRequestGetsNoAnswer()
    {
        Journey guest;
        startSignedIn(guest);
        guest.server.faults().once("GetAddresses", Fault::hold());
        guest.app().services().requests.getAddresses();
        guest.awaitRequest("GetAddresses");
        guest.tap("RootBusy/cancel");

        guest.server.faults().release();
        // The second request serves as a marker: it is sent after the late answer is released, so
        // by the time it is answered the cancelled one has had its chance to act.
        // checkedMyAddresses still being false shows that the late answer was ignored.
        guest.app().services().requests.getFavorites();
        guest.awaitAnswer("GetFavorites");
        QVERIFY(!guest.stores().user.checkedMyAddresses);
    }

    void anOrderGoesOnWhenItsWaitIsCancelled_data()
    {
        QTest::addColumn<bool>("sendsAgain");
        QTest::newRow("left alone") << false;
        QTest::newRow("sent again") << true;
    }

    // For an order, cancelling ends just the waiting screen and not the request, because the
    // server may already be placing it. This differs from aCancelledRequestGetsNoAnswer, where the
    // cancelled request's answer is dropped.
    void anOrderGoesOnWhenItsWaitIsCancelled()
    {
        QFETCH(bool, sendsAgain);
        Journey guest;
        startOnline(guest);
        guest.putInBasket("borscht");
        guest.server.faults().once("CreateOrder", Fault::hold());
        sendOrder(guest);
        guest.awaitRequest("CreateOrder");
        guest.tap("RootBusy/cancel");
        guest.seeNo("RootBusy");
        // Sending again while the first order is still out has to bring its busy screen back
        // instead of creating another. Both rows end with one CreateOrder and an empty basket.
        if (sendsAgain) {
            sendOrder(guest);
            guest.see("RootBusy/message", guest.textOf("RootBusy.label.text.CreateOrder"));
        }

        guest.server.faults().release();
        guest.see("RootAlert/message", "заказ №5001 успешно");
        guest.seeNo("RootBusy");
        guest.awaitAnswer("CreateOrder");
        QCOMPARE(guest.server.count("CreateOrder"), 1);
        QCOMPARE(guest.stores().basket.totalAmount(), 0);
    }

    // Ordered are one ukha and one mushroom soup with croutons. While the order is out the guest
    // adds one more ukha and a mushroom soup without croutons, so the basket holds 2, 1 and 1.
    // Success takes away 1 ukha and the soup with croutons, which leaves one ukha and one plain
    // soup.
    void anOrderTakesOutOfTheBasketOnlyWhatItCarried()
    {
        Journey guest;
        startOnline(guest);
        guest.tap("section:soups");
        const QString ukha = "RootItems/dish:ukha/";
        const QString mushrooms = "RootItems/dish:mushroom-soup/";
        guest.tap(ukha + "add");
        guest.tap(mushrooms + "add");
        guest.tap("RootModifiers/option:croutons");
        guest.tap("RootModifiers/ok");
        guest.tap("RootHeader/basket");
        guest.tap("RootBasket/checkout");
        // The hold keeps the order unanswered while the guest goes back to the menu and changes
        // the basket.
        guest.server.faults().once("CreateOrder", Fault::hold());
        sendOrder(guest);
        guest.awaitRequest("CreateOrder");
        guest.tap("RootBusy/cancel");
        guest.back();
        guest.back();
        // This raises the existing line from 1 to 2, so the order must be subtracted by quantity.
        // Removing the whole line would lose the dish added later.
        guest.tap(ukha + "plus");
        // The same soup without croutons is a line of its own, which the order did not carry.
        guest.tap(mushrooms + "add");
        guest.tap("RootModifiers/ok");

        guest.server.faults().release();
        guest.see("RootAlert/message", "заказ №5001 успешно");
        guest.see("RootHeader/sum", "830 ₽");
        guest.see(ukha + "count", "1");
        guest.see(mushrooms + "count", "1");
        const QList<OrderProductObject> left = guest.stores().basket.products();
        QCOMPARE(left.size(), 2);
        // The dish id alone would also match the line with croutons. The empty modifiers show that
        // the right one of the two mushroom soup lines was left.
        QCOMPARE(left[1].id.text, "mushroom-soup");
        QVERIFY(left[1].modifiers.isEmpty());

        // Nor does closing the message take them.
        guest.tap("RootAlert/button1");
        guest.see("RootPlace");
        QCOMPARE(guest.stores().basket.totalAmount(), 2);
        guest.see("RootHeader/sum", "830 ₽");
    }

    void aChangeToCashGoesOnWhenItsWaitIsCancelled()
    {
        Journey guest;
        startOnline(guest);
        offerCash(guest);
        guest.server.faults().once("ChangePaySystem", Fault::hold());
        guest.tap("RootButtonsMenu/PAY_BY_MONEY");
        guest.awaitRequest("ChangePaySystem");
        guest.tap("RootBusy/cancel");
        // Added while the change is still unanswered, to check that finishing the change does not
        // empty the basket again.
        guest.putInBasket("ukha");
        // The second choice of cash meets the first one still under way and shows its wait. The
        // server's count of 1 proves that no second change was sent.
        guest.app().dispatcher().dispatch("ROOT_PAY", "PAY_BY_MONEY");
        guest.see("RootBusy/message", guest.textOf("RootBusy.label.text.PaySystemChange"));

        guest.server.faults().release();
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
        guest.awaitAnswer("ChangePaySystem");
        QCOMPARE(guest.server.count("ChangePaySystem"), 1);
        // A successful change finishes the order, so its number is no longer kept.
        QVERIFY(guest.stores().order.data.orderId.isEmpty());
        // The order's dishes went when it was placed; the one added since stays.
        QCOMPARE(guest.stores().basket.totalAmount(), 1);
    }

    void aChangeToCashThatWaitsIsSentOnce_data()
    {
        QTest::addColumn<Waiting>("reason");
        QTest::newRow("for the connection") << Waiting::ForInternet;
        QTest::newRow("for a renewed token") << Waiting::ForRefresh;
    }

    void aChangeToCashThatWaitsIsSentOnce()
    {
        QFETCH(Waiting, reason);
        Journey guest;
        // Waiting for a renewed token needs a sign-in that can expire, while waiting for the
        // connection works for a guest who is not signed in.
        reason == Waiting::ForRefresh ? startSignedIn(guest) : startOnline(guest);
        // The card order is placed before the connection drops or the token expires, so that the
        // change to cash is the first request to meet the obstacle.
        offerCash(guest);
        if (reason == Waiting::ForInternet) {
            guest.goOffline();
        } else {
            guest.server.auth().expireTokens();
            // Holding the renewal keeps the change waiting long enough for the guest to ask for it
            // again.
            guest.server.faults().once("RefreshToken", Fault::hold());
        }
        guest.tap("RootButtonsMenu/PAY_BY_MONEY");
        awaitWaiting(guest, reason, 1);
        const QString mUid = guest.app().services().registry.findMethod("ChangePaySystem")->respond.mUid;
        guest.app().dispatcher().dispatch("ROOT_PAY", "PAY_BY_MONEY");
        guest.see("RootBusy");
        // The busy screen carries the id of the change that was already waiting, so the second
        // choice joined it instead of replacing it.
        QCOMPARE(guest.screens().RootBusy.frameData().mUid, mUid);

        if (reason == Waiting::ForInternet) {
            guest.goOnline();
        } else {
            // The renewal must have reached the server and be held there before release().
            // Releasing earlier would let nothing go, and the test would stall on the renewal that
            // arrives afterwards.
            guest.waitFor([&] { return guest.server.faults().heldCount("RefreshToken") == 1; }, "the held refresh");
            guest.server.faults().release();
        }
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
        guest.awaitAnswer("ChangePaySystem");
        // By id, since the change that met the expired token goes to the server a second time.
        QCOMPARE(idsOf(guest.server.requests("ChangePaySystem")).size(), 1);
    }

    void aRequestThatWasNotSignedIsNotRenewed_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("an address, not signed in") << "SaveAddress" << false;
        QTest::newRow("a push message, not signed in") << "getPushMessageData" << false;
        QTest::newRow("a push message, signed in") << "getPushMessageData" << true;
        QTest::newRow("the push token, signed in") << "saveUserToken" << true;
    }

    /// The push requests carry the push token in a field that a signed request gives the sign-in token.
    void aRequestThatWasNotSignedIsNotRenewed()
    {
        QFETCH(QString, method);
        QFETCH(bool, signedIn);
        Journey guest;
        signedIn ? startSignedIn(guest) : startOnline(guest);
        const QString signInToken = guest.stores().user.authToken;
        // The refusal is permanent, so a request that was wrongly repeated would be refused again
        // and could not hide behind a later success.
        guest.server.faults().always(method, Fault::refuse("s152"));
        if (method == u"SaveAddress") {
            guest.putInBasket("borscht");
            // The address is saved as a result of a courier order, so the order is sent to trigger
            // it. The refused save must not spoil the order's own success message.
            sendOrder(guest, PaySystemObject::Cash, DeliverySystemObject::Courier);
            guest.see("RootAlert/message", "заказ №5001 успешно");
        } else if (method == u"saveUserToken") {
            Q_EMIT guest.platform.push.tokenReceived("new-token");
        } else {
            Q_EMIT guest.platform.push.notificationReceived({{"params", "2"}});
        }
        guest.awaitAnswer(method);

        const RequestRegistry &registry = guest.app().services().registry;
        QVERIFY(!registry.findMethod("RefreshToken") && !registry.findMethod(method));
        QCOMPARE(guest.stores().user.authToken, signInToken);
        QVERIFY(!guest.screens().RootAuth.isVisible());
        QVERIFY(!guest.shows("RootMessenger"));
        QCOMPARE(guest.server.count("RefreshToken"), 0);
    }

    // The column names the method whose first answer is held, and this decides whether the second
    // request learns of the expiry before or after the renewal.
    void anExpiredTokenIsRefreshedOnce_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("both requests wait for the refresh") << "RefreshToken";
        QTest::newRow("the second is rejected after the refresh") << "GetFavorites";
    }

    // In the first row both requests are refused and share one renewal. In the second,
    // GetAddresses is refused, renewed and answered while the refusal of GetFavorites is still
    // held. When that refusal arrives a newer token already exists, so the request must be
    // repeated with it and must not start another renewal.
    void anExpiredTokenIsRefreshedOnce()
    {
        QFETCH(QString, held);
        Journey guest;
        startSignedIn(guest);
        const QString oldToken = guest.stores().user.authToken;
        guest.server.auth().expireTokens();
        guest.server.faults().once(held, Fault::hold());
        askTwoThings(guest);
        if (held == "RefreshToken") {
            awaitWaiting(guest, Waiting::ForRefresh, 2);
        } else {
            guest.awaitAnswer("GetAddresses");
        }
        // Makes sure that the answer is really being held before it is released, whichever method
        // the row names.
        guest.waitFor([&] { return guest.server.faults().heldCount() == 1; }, "the held answer");

        guest.server.faults().release();
        guest.awaitAnswer("GetAddresses");
        guest.awaitAnswer("GetFavorites");
        QCOMPARE(guest.server.count("RefreshToken"), 1);
        QCOMPARE(guest.server.last("GetAddresses").resultCode, "cus800");
        QCOMPARE(guest.server.last("GetFavorites").resultCode, "cus700");
        QVERIFY(guest.stores().user.authToken != oldToken);
        // The new token has to reach the platform's secret storage as well as the store, or the
        // two would disagree about the sign-in.
        QCOMPARE(guest.platform.secrets.signIn().authToken, guest.stores().user.authToken);
    }

    // A renewal that is clearly refused, or is told that it has expired itself, ends the sign-in.
    // A garbled answer, an unknown code or a success without a token decides nothing about it, so
    // the guest stays signed in and just the waiting requests are dropped.
    void aFailedRefreshDropsTheRequestsThatWaitForIt_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("refused") << Fault::refuse("cas402") << true;
        QTest::newRow("expired itself") << Fault::refuse("s152") << true;
        QTest::newRow("garbled") << Fault::garble() << false;
        QTest::newRow("unknown code") << Fault::refuse("s103") << false;
        QTest::newRow("no token in it") << Fault::succeed("cas400") << false;
    }

    void aFailedRefreshDropsTheRequestsThatWaitForIt()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, signsOut);
        Journey guest;
        startSignedIn(guest);
        User &user = guest.stores().user;
        // Gives the store something that belongs to the account, so that the check on myFavorites
        // can tell a sign-out from a failure that leaves the account alone.
        user.addToMyFavorites("pos-borscht", true);
        guest.server.auth().expireTokens();
        // The failure is held until both requests are waiting, otherwise it could arrive before
        // the second one had joined.
        guest.server.faults().once("RefreshToken", fault.held());
        askTwoThings(guest);
        awaitWaiting(guest, Waiting::ForRefresh, 2);
        guest.awaitRequest("RefreshToken");

        guest.server.faults().release();
        guest.awaitAnswer("RefreshToken");
        awaitWaiting(guest, Waiting::ForRefresh, 0);
        QCOMPARE(guest.screens().RootAuth.isVisible(), signsOut);
        QCOMPARE(user.isAuthorized(), !signsOut);
        QCOMPARE(user.myFavorites().isEmpty(), signsOut);
        QCOMPARE(guest.platform.secrets.holdsNoSecret(), signsOut);
        // The tokens are still expired and the fault was for one use, so this request can succeed
        // only through a fresh renewal. It shows that the failed attempt does not block later
        // ones.
        if (!signsOut) {
            guest.app().services().requests.getAddresses();
            guest.waitFor([&user] { return user.checkedMyAddresses; }, "the next refresh to work");
        }
    }

    void anOrderOutlivesTheSignIn_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("an order waiting for the renewal") << "CreateOrder" << true << true;
        QTest::newRow("an order whose expiry is still to come") << "CreateOrder" << false << true;
        QTest::newRow("a change to cash waiting for the renewal") << "ChangePaySystem" << true << true;
        QTest::newRow("an order waiting for a renewal that is refused") << "CreateOrder" << true << false;
    }

    /// The sign-in ends, by signing out or by a refused renewal, while a request about the order meets an expired
    /// sign-in. It needs none, so it goes out without one, and the guest hears how it ended.
    void anOrderOutlivesTheSignIn()
    {
        QFETCH(QString, method);
        QFETCH(bool, expired);
        QFETCH(bool, signsOut);
        Journey guest;
        startSignedIn(guest);
        const bool toCash = method == u"ChangePaySystem";
        // The card order behind the offer of cash is placed while the token is still valid, so
        // that the change is what meets the expiry.
        toCash ? offerCash(guest) : guest.putInBasket("borscht");
        if (expired) {
            guest.server.auth().expireTokens();
            guest.server.faults().once("RefreshToken", signsOut ? Fault::hold() : Fault::refuse("cas402").held());
        } else {
            // The token stays valid here, and the order's own refusal is delayed. The guest signs
            // out first, so the news of the expiry arrives when there is no sign-in left to renew.
            guest.server.faults().once(method, Fault::refuse("s152").held());
        }
        toCash ? guest.tap("RootButtonsMenu/PAY_BY_MONEY") : sendOrder(guest);
        if (expired) {
            awaitWaiting(guest, Waiting::ForRefresh, 1);
            guest.awaitRequest("RefreshToken");
            // An order waiting for the renewal does not keep the guest behind the busy screen. In
            // the other branch the order is still out, so its screen is cancelled by hand.
            guest.seeNo("RootBusy");
        } else {
            guest.awaitRequest(method);
            guest.tap("RootBusy/cancel");
        }
        // The sign-out has to come before release(), while the renewal or the refusal is still
        // pending.
        if (signsOut) {
            guest.signOut();
        }

        guest.server.faults().release();
        guest.see("RootAlert/message",
                  toCash ? guest.textOf("RootAlert.text.paySystem.change") : "заказ №5001 успешно");
        guest.awaitAnswer(method);
        // The request went out twice: signed and refused, then unsigned and accepted. The refused
        // attempt placed nothing, so there is one order on the server even for the change to cash,
        // where it is the original card order.
        QCOMPARE(guest.server.count(method), 2);
        QCOMPARE(guest.server.last(method).data["isSigned"], false);
        QCOMPARE(guest.server.orders().placed().size(), 1);
        // int(expired) gives 1 for the rows that wait for a renewal and 0 for the one whose
        // refusal arrives after the sign-out.
        QCOMPARE(guest.server.count("RefreshToken"), int(expired));
        for (const Request &refresh : guest.server.requests("RefreshToken")) {
            QVERIFY(!refresh.data["refreshToken"].toString().isEmpty());
        }
        // A refused renewal asks the guest to sign in again, under the order's message.
        QCOMPARE(guest.screens().RootAuth.isVisible(), !signsOut);
        QVERIFY(!guest.shows("RootButtonsMenu"));
        QCOMPARE(guest.stores().basket.totalAmount(), 0);
    }

    void aSignInWithNothingToRenewItEndsWhenItExpires()
    {
        Journey guest;
        startSignedIn(guest);
        // Without a refresh token no renewal can be attempted, so the expiry leads straight to the
        // sign-in screen and the sign-in is dropped from both the store and the secret storage.
        guest.stores().user.authRefreshToken.clear();
        guest.server.auth().expireTokens();
        guest.app().services().requests.getAddresses();
        guest.see("RootAuth");
        guest.awaitAnswer("GetAddresses");
        QCOMPARE(guest.server.count("RefreshToken"), 0);
        QVERIFY(!guest.stores().user.isAuthorized());
        QVERIFY(guest.platform.secrets.holdsNoSecret());
    }

    // The order is refused for its token even after a renewal. One renewal is the limit: a further
    // refusal has to end in the error menu, or refusing and renewing could go on without end.
    void anOrderThatNoTokenSatisfiesEndsInItsErrorMenu()
    {
        Journey guest;
        startSignedIn(guest);
        guest.server.faults().always("CreateOrder", Fault::refuse("s152"));
        guest.putInBasket("borscht");
        sendOrder(guest);
        guest.see("RootButtonsMenu/SEND_REQUEST_AGAIN");
        QCOMPARE(guest.server.count("RefreshToken"), 1);
    }

    void aRenewalUnderWayEndsWithItsSignIn_data()
    {
        QTest::addColumn<bool>("anotherNumber");
        QTest::newRow("a sign-out") << false;
        QTest::newRow("another number's sign-in after a restart") << true;
    }

    /// The sign-in ends while its renewal is out. The server has already let the old pair go, and will not take a
    /// sign-out signed with its token: only the farewell of the new pair ends the sign-in there.
    void aRenewalUnderWayEndsWithItsSignIn()
    {
        QFETCH(bool, anotherNumber);
        Journey guest;
        guest.server.auth().setExpiresFarewells(true);
        startSignedIn(guest);
        const QString oldToken = guest.stores().user.authToken;
        // Expiry and hold are both set before the app quits, so that the restarted app's first use
        // of the kept sign-in starts a renewal that stays unanswered.
        guest.server.auth().expireTokens();
        guest.server.faults().once("RefreshToken", Fault::hold());
        if (anotherNumber) {
            // The kept sign-in's renewal is late, and the guest signs in as another number meanwhile.
            guest.quit();
            startOnline(guest);
            guest.awaitRequest("RefreshToken");
            guest.openSignIn();
            guest.askForCode("9990000022");
            guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
            guest.tap("RootAuth/send");
            guest.tap("RootAlert/button1");
        } else {
            askTwoThings(guest);
            guest.awaitRequest("RefreshToken");
            guest.app().dispatcher().dispatch("ROOT_SIDE", "QUIT_FROM_CABINET");
        }
        // The farewell waits for the pair that the renewal brings.
        QCOMPARE(guest.server.count("DeleteToken"), 0);

        guest.server.faults().release();
        guest.awaitAnswer("RefreshToken");
        guest.awaitAnswer("DeleteToken");
        QCOMPARE(guest.server.count("RefreshToken"), 1);
        QCOMPARE(guest.server.count("DeleteToken"), 1);
        const Request farewell = guest.server.last("DeleteToken");
        QCOMPARE(farewell.resultCode, "cas500");
        // The farewell must carry the token that the renewal brought and not the one held at the
        // time of leaving.
        QVERIFY(farewell.data["token"] != oldToken);
        const User &user = guest.stores().user;
        QCOMPARE(user.isAuthorized(), anotherNumber);
        // The renewed pair must not stay alive on the server. What remains is the other number's
        // token, or nothing after a plain sign-out.
        QCOMPARE(guest.server.auth().liveTokens(), anotherNumber ? QStringList{user.authToken} : QStringList());
        // A farewell is kept among the secrets until it is done, so none may be left after the
        // server has accepted it.
        QCOMPARE(guest.platform.secrets.signIn().farewells.size(), 0);
        QCOMPARE(guest.screens().RootAuth.isVisible(), false);
    }

    void anAbsurdPaymentAnswerOffersTheNextSteps_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("told"); // The box that says it, and its text.
        const QString bankOff = "RootButtonsMenu/message RootButtonsMenu.text.alfaOff";
        // A placed order that has no number to ask about or to change by.
        QTest::newRow("order without its number")
            << "CreateOrder" << Fault::succeed("dgs_500") << "RootAlert/message RootAlert.text.orderSent";
        QTest::newRow("state without a status") << "GetPaymentInfo" << Fault::succeed("ps_alfabank_100") << bankOff;
        QTest::newRow("success code in an error") << "GetPaymentInfo" << Fault::refuse("ps_alfabank_100") << bankOff;
        QTest::newRow("garbled state") << "GetPaymentInfo" << Fault::garble() << bankOff;
        QTest::newRow("garbled form") << "GetPaymentForm" << Fault::garble() << bankOff;
        QTest::newRow("no form") << "GetPaymentForm" << Fault::succeed("ps_alfabank_600") << bankOff;
        // The answer is well formed and carries a success code, yet its address is not one the
        // payment screen may open, so it counts as having no form.
        QTest::newRow("form is a local file")
            << "GetPaymentForm" << Fault::succeed("ps_alfabank_600", {{"formUrl", "file:///etc/hostname"}}) << bankOff;
    }

    void anAbsurdPaymentAnswerOffersTheNextSteps()
    {
        QFETCH(QString, method);
        QFETCH(Fault, fault);
        QFETCH(QString, told);
        // The column packs two values around a space: "RootAlert/message RootAlert.text.orderSent"
        // gives the box "RootAlert/message" here and the text key "RootAlert.text.orderSent" from
        // section(' ', 1) below.
        const QString box = told.section(' ', 0, 0);
        Journey guest;
        startOnline(guest);
        guest.server.faults().once(method, fault);
        guest.putInBasket("borscht");
        sendOrder(guest, PaySystemObject::Card);
        guest.see(box, guest.textOf(told.section(' ', 1)));
        QVERIFY(!guest.screens().RootPay.isVisible());
        // The two boxes exclude each other: an order without a number ends in the alert, a failed
        // payment step in the menu.
        QVERIFY(!guest.shows(box.startsWith("RootAlert") ? "RootButtonsMenu" : "RootAlert"));
        QVERIFY(!guest.shows("RootBusy"));

        if (box.startsWith("RootAlert")) {
            // Closing is all that it offers, and the order is no longer held for a step that needs its number.
            QVERIFY(!guest.shows("RootAlert/button2"));
            guest.tap("RootAlert/button1");
            guest.see("RootPlace");
            QVERIFY(!guest.stores().order.isHeld());
        }
    }

    void aCodeActsOnlyAsTheAnswerOfItsOwnRequest_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<Fault>("answer");
        QTest::addColumn<QStringList>("offered"); // By the error menu that the failure opens; none for no menu.
        // An entry is a button's operation followed by its data, where it has any.
        // SEND_REQUEST_AGAIN thus names the request it would repeat, and a failed GetPaymentForm
        // offers to start again from GetPaymentInfo.
        const QStringList order{"SEND_REQUEST_AGAIN CreateOrder", "CLOSE"};
        const QStringList bank{"SEND_REQUEST_AGAIN GetPaymentInfo", "PAY_BY_MONEY", "CLOSE"};
        QTest::newRow("an order refused with a code of the sign-in")
            << "CreateOrder" << Fault::refuse("cas301") << order;
        QTest::newRow("an order refused with a code of the sign-out")
            << "CreateOrder" << Fault::refuse("cas501") << order;
        QTest::newRow("an order refused with a code of the address")
            << "CreateOrder" << Fault::refuse("cus901") << order;
        QTest::newRow("addresses refused with a code of the account")
            << "GetAddresses" << Fault::refuse("cus201") << QStringList();
        QTest::newRow("favourites answered with a code of the sign-out")
            << "GetFavorites" << Fault::succeed("cas500") << QStringList();
        QTest::newRow("the payment state refused with a code of the sign-in")
            << "GetPaymentInfo" << Fault::refuse("cas302") << bank;
        QTest::newRow("the payment form refused with a code of the sign-in")
            << "GetPaymentForm" << Fault::refuse("cas303") << bank;
        QTest::newRow("a change to cash refused with a code of the sign-in")
            << "ChangePaySystem" << Fault::refuse("cas301") << QStringList{"PAY_BY_MONEY", "CANCEL_AN_ORDER", "CLOSE"};
    }

    /// A signed-in guest's request is answered with a code of another request's. It ends as that request's answer
    /// without a usable code: neither signing the guest out nor telling of another request's failure.
    void aCodeActsOnlyAsTheAnswerOfItsOwnRequest()
    {
        QFETCH(QString, method);
        QFETCH(Fault, answer);
        QFETCH(QStringList, offered);
        Journey guest;
        startSignedIn(guest);
        // offerCash sends a card order of its own, so it has to be finished before the fault under
        // test is set.
        if (method == u"ChangePaySystem") {
            offerCash(guest);
        }
        guest.server.faults().once(method, answer);
        if (method == u"ChangePaySystem") {
            guest.tap("RootButtonsMenu/PAY_BY_MONEY");
        } else if (method == u"GetAddresses") {
            guest.app().services().requests.getAddresses();
        } else if (method == u"GetFavorites") {
            guest.app().services().requests.getFavorites();
        } else {
            guest.putInBasket("borscht");
            // The payment requests are sent just for a card order, so the rows about them pay by
            // card and the CreateOrder row pays in cash.
            sendOrder(guest, method == u"CreateOrder" ? PaySystemObject::Cash : PaySystemObject::Card);
        }

        guest.awaitAnswer(method);
        if (offered.isEmpty()) {
            QVERIFY(!guest.shows("RootButtonsMenu"));
        } else {
            // Waits for the first expected button before the list is read, because the menu opens
            // some time after the answer.
            guest.see("RootButtonsMenu/" + offered.first().section(' ', 0, 0));
            QStringList buttons;
            for (const MenuButtonObject &button : guest.screens().RootButtonsMenu.frameData().buttons) {
                // A button without data would give "CLOSE " with a trailing space, and trimmed()
                // turns it into "CLOSE" to match the expected list.
                buttons.append(QString("%1 %2").arg(button.operation, button.data.toString()).trimmed());
            }
            QCOMPARE(buttons, offered);
        }
        QVERIFY(!guest.shows("RootMessenger"));
        QVERIFY(guest.stores().user.isAuthorized());
    }

    // The row to delete is named by a position that may be out of date and by the address itself.
    // The address has to decide, since a position alone could remove the wrong entry.
    void aDeletedAddressIsFoundWhereverItNowStands()
    {
        Journey guest;
        startSignedIn(guest);
        const AccountAddressObject kept{{{"house", "1"}}};
        const AccountAddressObject deleted{{{"house", "2"}}};
        QList<AccountAddressObject> &addresses = guest.stores().user.myAddresses;
        addresses = {kept, deleted};
        guest.server.faults().always("DeleteAddress", Fault::succeed("cus1000"));
        // In the first pass position 0 points at the kept address, yet the other one must go. In
        // the second the deleted address is already gone, so nothing may be removed. In the third,
        // 7 lies beyond the end of the list. One address is left each time.
        for (const int stalePosition : {0, 0, 7}) {
            guest.app().dispatcher().dispatch("ROOT_ALERT", "YES_REMOVE_ADDRESS",
                                              AddressRowObject{stalePosition, deleted});
            guest.awaitAnswer("DeleteAddress");
            QCOMPARE(addresses.size(), 1);
            QCOMPARE(addresses.first().addressValue, kept.addressValue);
        }
    }

    void anAddressWhoseAnswerIsLostIsAskedForAgain()
    {
        Journey guest;
        startSignedIn(guest);
        const User &user = guest.stores().user;
        guest.app().services().requests.getAddresses();
        // The saved addresses count as checked before the save, so the later GetAddresses shows
        // that the lost answer made the app distrust its list.
        guest.waitFor([&user] { return user.checkedMyAddresses; }, "the saved addresses");
        guest.server.faults().once("SaveAddress", Fault::loseAnswer());
        guest.putInBasket("borscht");
        sendOrder(guest, PaySystemObject::Cash, DeliverySystemObject::Courier);
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.couldntSaveAddress"));
        guest.awaitAnswer("SaveAddress");

        guest.app().dispatcher().dispatch("ROOT_ORDER", "CHOOSE_ADDRESS");
        guest.awaitAnswer("GetAddresses");
        // The server had stored the address although its answer was lost, so asking again finds
        // one entry and not a duplicate.
        QCOMPARE(user.myAddresses.size(), 1);
        QCOMPARE(user.myAddresses.first().addressValue["street"], "улица Свободы");
    }

    // The starting message passes two waits in turn: for the venue's data while GetObject is held,
    // then for the push token, which the platform does not have yet. It is fetched once both are
    // there.
    void aMessageThatStartedTheAppWaitsForTheVenueAndTheToken()
    {
        Journey guest;
        // The starting message, the missing token and the hold must all be set before launch(),
        // since the app reads them as it starts.
        guest.platform.push.starter = {{"params", 2}};
        guest.platform.push.token.clear();
        guest.server.faults().once("GetObject", Fault::hold());
        guest.launch();
        awaitWaiting(guest, Waiting::ForGetData, 1);
        guest.awaitRequest("GetObject");
        guest.server.faults().release();
        guest.see("RootPlace");
        awaitWaiting(guest, Waiting::ForPushToken, 1);
        QCOMPARE(guest.server.count("getPushMessageData"), 0);

        Q_EMIT guest.platform.push.tokenReceived("late-token");
        guest.see("RootNotify/title", "Курьер уже в пути");
        QCOMPARE(guest.server.last("getPushMessageData").data["pushId"], 2);
        QCOMPARE(guest.server.last("getPushMessageData").data["token"], "late-token");
        QCOMPARE(guest.server.last("saveUserToken").data["token"], "late-token");
    }

    void everyMessageThatWaitedForTheTokenIsFetched()
    {
        Journey guest;
        guest.platform.push.token.clear();
        startOnline(guest);
        // The second answer is held, so that the two messages show in a known order.
        guest.server.faults().setChooser(
            [](const Request &request) { return request.data["pushId"] == 2 ? Fault::hold() : Fault(); });
        for (const int pushId : {1, 2}) {
            Q_EMIT guest.platform.push.notificationReceived({{"params", pushId}});
        }
        // Checked without waiting, so both messages must already be queued when the emitting calls
        // return. The second must not replace the first, unlike an order that waits.
        QCOMPARE(guest.app().services().registry.waiting(Waiting::ForPushToken).size(), 2);

        Q_EMIT guest.platform.push.tokenReceived("late-token");
        guest.see("RootNotify/title", "Новое в меню");
        guest.waitFor([&] { return guest.server.faults().heldCount("getPushMessageData") == 1; }, "the held answer");
        guest.server.faults().release();
        guest.see("RootNotify/title", "Курьер уже в пути");
        guest.awaitAnswer("getPushMessageData");
        const QList<Request> fetched = guest.server.requests("getPushMessageData");
        QCOMPARE(fetched.size(), 2);
        for (const Request &request : fetched) {
            QCOMPARE(request.data["token"], "late-token");
        }
    }

    // The newest message wins by its place in the order of arrival and not by when its answer
    // comes. An empty newer message has nothing to show, so the older one keeps the screen.
    void theNewestMessageStaysShown_data()
    {
        QTest::addColumn<Fault>("older");
        QTest::addColumn<Fault>("newer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the older answer comes last") << Fault::hold() << Fault() << "Курьер уже в пути";
        QTest::newRow("the newer answer comes last") << Fault() << Fault::hold() << "Курьер уже в пути";
        QTest::newRow("the newer message is empty") << Fault::hold() << Fault::succeed("pms_400") << "Новое в меню";
    }

    void theNewestMessageStaysShown()
    {
        QFETCH(Fault, older);
        QFETCH(Fault, newer);
        QFETCH(QString, shown);
        Journey guest;
        startOnline(guest);
        guest.server.faults().setChooser([older, newer](const Request &request) {
            return request.name != u"getPushMessageData"    ? Fault()
                : request.data["pushId"].toString() == u"1" ? older
                                                            : newer;
        });
        Q_EMIT guest.platform.push.notificationReceived({{"params", "1"}});
        Q_EMIT guest.platform.push.notificationReceived({{"params", "2"}});
        // The message whose answer is not held finishes first: "2" when the older one is held, "1"
        // when the newer one is.
        const QString first = older.isHeld ? "2" : "1";
        guest.waitFor(
            [&] {
                // Both requests share one method name, so the entry is found by its pushId. Its
                // absence means that the first answer has been dealt with and the held one can
                // follow.
                return !guest.app().services().registry.findIf(
                    [&first](const RequestRegistry::Entry &entry) { return entry.request.data["pushId"] == first; });
            },
            "the first answer");

        guest.server.faults().release();
        guest.awaitAnswer("getPushMessageData");
        guest.see("RootNotify/title", shown);
        guest.screenshot("notify-newest");
    }

    void aNotificationOpensAReviewOrFetchesAMessage_data()
    {
        QTest::addColumn<QJsonObject>("payload");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("fetched");
        const QJsonObject aps{{"alert", "Заказ доставлен"}};
        QTest::newRow("message") << QJsonObject{{"params", "2"}} << false << true;
        QTest::newRow("review") << QJsonObject{{"params", "review_1234"}} << true << false;
        // The same params lead to a review or to a fetch depending on whether an aps part comes
        // with them.
        QTest::newRow("review on iOS") << QJsonObject{{"params", "review_1234"}, {"aps", aps}} << false << true;
        QTest::newRow("no params") << QJsonObject{{"params", 0}, {"aps", aps}} << false << false;
    }

    void aNotificationOpensAReviewOrFetchesAMessage()
    {
        QFETCH(QJsonObject, payload);
        QFETCH(bool, review);
        QFETCH(bool, fetched);
        Journey guest;
        guest.start();
        // By now the app has sent its push token, so a message that needs fetching has no token to
        // wait for.
        guest.awaitRequest("saveUserToken");
        Q_EMIT guest.platform.push.notificationReceived(payload);
        guest.awaitAnswer("getPushMessageData");
        QCOMPARE(guest.screens().RootReview.isVisible(), review);
        // The review screen receives the part after the prefix: "review_1234" becomes "1234". In
        // the other rows its data stays empty.
        QCOMPARE(guest.screens().RootReview.frameData(), review ? "1234" : "");
        QCOMPARE(guest.server.count("getPushMessageData"), int(fetched));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated moc
// code has to be included after it.
JOURNEY_MAIN(WaitingRequestsTest)
#include "WaitingRequestsTest.moc"
