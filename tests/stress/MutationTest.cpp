/*
 * Runs the app against a demo server whose data or answers are damaged at random, to see that it
 * neither fails nor hangs on them. One test damages a package before the launch, one ties the
 * menu's sections into loops, and one damages the answers to a single API method in each of its
 * rows. The first two lead the app through a fixed tour where it opens, and all three then hand it
 * to a random guest. The dice start from the chosen seed, and the trail notes what was being done
 * when something went wrong.
 */
#include "app/requests/OrderRequest.h"
#include "stress/support/Mutator.h"
#include "stress/support/RandomGuest.h"
#include "stress/support/Trail.h"
#include "support/ui/Journey.h"

#include <QJsonArray>

namespace {

using Provocation = std::function<void(Journey &)>;

/// A section that holds itself, two that hold each other, and one that holds the whole menu.
void tangleSections(Package &venue)
{
    const auto hold = [&](const QString &section, const QJsonArray &sections) {
        venue.setValue({"modules", "C", "sections", section, "sectionsAsArray"}, sections);
    };
    hold("soups", {"soups"});
    hold("hot-dishes", {"drinks", "nothing"});
    hold("drinks", {"hot-dishes", "root"});
    // A walk down from the root now meets loops of several lengths: root to root, root to soups to
    // soups, and root to hot-dishes to drinks, which leads back both to hot-dishes and to the
    // root.
    hold("root", {"root", "soups", "hot-dishes", "pizza"});
}

/// Sound settings, in a mix that nobody may have tried.
void varySettings(DemoServer &server, Dice &dice)
{
    server.setVenueSetting(
        "SECTION_TYPE",
        dice.oneOf<QString>({"IMAGE_WITH_TITLE", "JUST_IMAGE", "BORDERED_IMAGE", "NO_IMAGE", "SIMPLE"}));
    // Each switch is drawn on its own, so they may contradict each other: a floor can be required
    // while its field is off, in about 23 of 100 runs (0.65 * 0.35). A name added here shifts the
    // draws after it, and an old seed then gives another run.
    for (const char *name :
         {"AUTH_ENABLED", "CAN_CHECKOUT", "CHECK_ADDITIONAL_DISCOUNT", "DEAF_OPTION", "DELIVERY_PRICE_BY_MANAGER",
          "ENABLE_DISCONT_CARDS", "ENABLE_ENTRANCE", "ENABLE_FLOOR", "ENABLE_GROUPING_BY_NAME", "ENABLE_PERSONS_CHOICE",
          "ENABLE_SHORT_CHANGE", "ENABLE_WEIGHT", "REQUIRED_INPUT_ENTRANCE", "REQUIRED_INPUT_FLOOR",
          "REQUIRED_INPUT_HOUSE", "REQUIRED_INPUT_STREET", "SHOW_FOOD_VALUES", "SHOW_MESSAGE_BEFORE_PAY_BY_CARD"}) {
        server.setVenueSetting(name, dice.chance(0.65) ? "Y" : "N");
    }
}

/// Shows what a short random walk may not get to. The ids are those of the venue before its mutation.
void tour(Journey &journey, Trail &trail)
{
    // The note comes before the dispatch, so that a step that crashes or hangs is already on the
    // trail. Drawing at once makes the screen show its damaged data before the next step replaces
    // it.
    const auto show = [&](const QString &mType, const QString &operation, const auto &...value) {
        trail.note("tour: " + mType + ' ' + operation);
        journey.app().dispatcher().dispatch(mType, operation, value...);
        journey.drawNow();
    };
    for (int tab = 3; tab >= 0; --tab) {
        show("ROOT_PLACE", "CHANGE_PAGE", tab);
    }
    show("ROOT_GALLERY", "OPEN", QString("gallery-hall"));
    // Hidden directly rather than by a command, so that the gallery does not lie over the screens
    // that follow.
    journey.screens().RootGallery.setVisible(false);
    show("ROOT_PLACE", "OPEN_NEWS", QString("news-pizza"));
    for (const char *section : {"drinks", "soups", "pizza"}) {
        show("ROOT_PLACE", "OPEN_SECTION", ListRowObject{section});
    }
    show("ROOT_SPLIT", "SHOW", QString("lemonade"));
    journey.screens().RootSplit.setVisible(false);
    for (const char *id : {"solyanka", "mors", "mushroom-soup", "ice-cream", "steak"}) {
        show("ROOT_PLACE", "OPEN_ITEM", ListRowObject{id});
        // The mutation may have removed or renamed the dish. The app must bear the request to open
        // it all the same, but without a dish there is no price to put in the basket.
        if (const ElementObject *dish = journey.stores().place.getItem(id)) {
            show("ROOT_BASKET", dish->hasModifiers ? "SET_MODIFIERS" : "PLUS",
                 BasketEntry{.id = id, .price = dish->price});
            journey.screens().RootModifiers.setVisible(false);
        }
    }
    show("ROOT_BASKET", "OPEN");
    show("ROOT_BASKET", "CHECKOUT");
    for (const char *operation : {"SELECT_CITY", "SELECT_REGION", "SELECT_POINT", "SELECT_TIME", "SELECT_STREET"}) {
        show("ROOT_ORDER", operation);
        // Whichever of the two the operation has opened, neither may stay up over the next one.
        journey.screens().RootPopup.setVisible(false);
        journey.screens().RootTimePicker.setVisible(false);
    }
    show("ROOT_SIDE", "SHOW");
}

/// Launches the app; true when it opens the venue, false when it shows its error state.
bool opens(Journey &journey)
{
    journey.launch();
    // Refusing a damaged package is a fair outcome, so the error state ends the wait as well. An
    // app that shows neither is what this wait is there to catch.
    journey.waitFor([&] { return journey.shows("RootPlace") || journey.shows("RootIndicator/repeat"); },
                    "the home page or the error state");
    return journey.shows("RootPlace");
}

RequestCatalogue &requests(Journey &journey)
{
    return journey.app().services().requests;
}

void sendOrder(Journey &journey, int paySystem)
{
    // The order object is built from the stores as they stand at the call below, so the basket,
    // the delivery and the payment have to be set before it. The order form and its questions are
    // passed by.
    journey.putInBasket("borscht", 3);
    journey.stores().user.deliverySystem = DeliverySystemObject::Courier;
    journey.stores().user.paySystem = paySystem;
    requests(journey).apiCreateOrder(OrderRequest::createOrderObject(journey.stores()));
}

/// Makes the app's current order a new one that waits for its payment.
void awaitPayment(Journey &journey)
{
    // The order is made on the server first, so that the payment requests ask about a number that
    // it knows.
    const Order &order = journey.server.orders().place({.payment = Order::Payment::Awaited, .sumToPay = 500});
    journey.stores().order.take(CreatedOrderObject::fromJson({{"orderId", order.id}}), 0);
}

void askForCode(Journey &journey)
{
    // The request takes no number of its own, so the sign-in has to be started in the store before
    // it.
    journey.stores().user.startNewSignIn(Account::regularPhone);
    requests(journey).sendCodeToPhone();
}

/// As after an order to the door that the guest sent signed in.
void saveAddress(Journey &journey)
{
    const Stores &stores = journey.stores();
    requests(journey).saveAddress({.method = "CreateOrder",
                                   .data = OrderRequest::createOrderObject(stores),
                                   .origin = {.signIn = stores.user.signIn().serial}});
}

void command(Journey &journey, const QString &operation)
{
    journey.app().dispatcher().dispatch("ROOT_SIDE", operation);
}

/// For every method of the API, what makes the running app of a signed-in guest ask it.
QList<std::pair<const char *, Provocation>> provocations()
{
    const auto request = [](void (RequestCatalogue::*send)()) {
        return [send](Journey &journey) { (requests(journey).*send)(); };
    };
    // Like the helper above, but each call gets a new order first. Otherwise a later round could
    // ask about an order that an earlier one had discarded or switched to cash.
    const auto aboutPayment = [](auto send) {
        return [send](Journey &journey) {
            awaitPayment(journey);
            (requests(journey).*send)();
        };
    };
    return {
        {"GetObject", [](Journey &journey) { opens(journey); }},
        {"GetDiscount",
         [](Journey &journey) {
             journey.stores().user.phone = QString("7") + Account::regularPhone;
             requests(journey).getDiscount();
         }},
        {"SendCodeToPhone", askForCode},
        {"CreateTokenBySession",
         [](Journey &journey) {
             askForCode(journey);
             // The code can be read from the server only once it has been sent, and the sign-in it
             // belongs to must have reached the app before the code is used.
             journey.awaitAnswer("SendCodeToPhone");
             journey.stores().user.setNewSignInPin(journey.server.auth().lastSmsCode());
             requests(journey).createTokenBySession();
         }},
        {"RefreshToken",
         [](Journey &journey) {
             // Nothing asks for a renewal directly: the addresses are requested with an expired
             // token, which makes the app renew it.
             journey.server.auth().expireTokens();
             requests(journey).getAddresses();
         }},
        {"DeleteToken", [](Journey &journey) { command(journey, "QUIT_FROM_CABINET"); }},
        {"GetAccountData", request(&RequestCatalogue::getAccountData)},
        {"GetCustomerDataByPhone", request(&RequestCatalogue::getCustomerDataByPhone)},
        {"SetName", request(&RequestCatalogue::setName)},
        {"UpdateFavoriteItem", [](Journey &journey) { requests(journey).updateFavoriteItem({"pos-ukha"}, true); }},
        {"GetFavorites",
         [](Journey &journey) {
             // A favorite is saved first, and its answer awaited, so that the list asked for next
             // has something in it to damage.
             requests(journey).updateFavoriteItem({"pos-steak"}, true);
             journey.awaitAnswer("UpdateFavoriteItem");
             command(journey, "SHOW_MY_FAVORITIES");
         }},
        {"GetOrders", [](Journey &journey) { command(journey, "SHOW_MY_ORDERS"); }},
        {"GetOrderById",
         [](Journey &journey) {
             // Needs a history of at least three orders, since at() does not accept an index past
             // the end.
             const Order withModifier = journey.server.orders().history(Account::regularPhone).at(2);
             requests(journey).getOrderById({QString::number(withModifier.id)});
         }},
        {"SaveAddress", saveAddress},
        {"GetAddresses",
         [](Journey &journey) {
             saveAddress(journey);
             journey.awaitAnswer("SaveAddress");
             command(journey, "SHOW_MY_ADDRESSES");
         }},
        {"DeleteAddress",
         [](Journey &journey) {
             saveAddress(journey);
             journey.awaitAnswer("SaveAddress");
             // With no address in the store, value(0) gives a default-built one instead of reading
             // past the end.
             requests(journey).deleteAddress(journey.stores().user.myAddresses.value(0));
         }},
        {"CreateOrder",
         [byCard = false](Journey &journey) mutable {
             // The flag lives in the lambda and turns with each call: card in round 1, cash in
             // round 2, card again in round 3. So the answers to both kinds of order get damaged.
             byCard = !byCard;
             sendOrder(journey, byCard ? PaySystemObject::Card : PaySystemObject::Cash);
         }},
        {"GetPaymentInfo", aboutPayment(&RequestCatalogue::getPaymentInfo)},
        {"GetPaymentForm", aboutPayment(&RequestCatalogue::getPaymentForm)},
        {"ChangePaySystem", aboutPayment(&RequestCatalogue::changePaySystem)},
        {"DiscardOrder", aboutPayment(&RequestCatalogue::discardOrder)},
        {"SendOrderReview",
         [](Journey &journey) {
             requests(journey).sendOrderReview({"5001", {5, 4, 3}});
         }},
        {"saveUserToken", request(&RequestCatalogue::saveUserToken)},
        {"getPushMessageData",
         [](Journey &journey) {
             Q_EMIT journey.platform.push.notificationReceived({{"params", "1"}});
         }},
    };
}

/// Brings the app back to the venue and the guest into the account, wherever the last round has left them.
void recover(Journey &journey)
{
    if (!journey.window() || !journey.window()->isVisible() || !journey.app().services().startUp.isOver()) {
        journey.start();
    }
    const Credentials credentials = journey.server.auth().signIn(Account::regularPhone);
    // Has to come before the new credentials are filled in, or it would end the sign-in that they
    // make.
    requests(journey).endSignIn(RequestCatalogue::Farewell::None);
    User &user = journey.stores().user;
    user.clientId = Account::regularPhone;
    user.authSession = credentials.session;
    user.authPin = credentials.code;
    user.authToken = credentials.token;
    user.authRefreshToken = credentials.refreshToken;
    // Comes last, when the session, code and tokens of the same sign-in are all in place.
    user.setAuthorized(true);
}

} // namespace

/// VENUE_SEED chooses the first seed, and VENUE_ROUNDS how many follow.
class MutationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damagedPackage_data()
    {
        QTest::addColumn<bool>("ofTheme");
        QTest::addColumn<int>("seed");
        // By default 6 rounds, hence 12 rows: with a first seed of 100, the seeds 100 to 105, each
        // once for the venue and once for the theme.
        for (int round = 0; round < Dice::setting("VENUE_ROUNDS", 6); ++round) {
            const int seed = Dice::chosenSeed() + round;
            QTest::addRow("venue %d", seed) << false << seed;
            QTest::addRow("theme %d", seed) << true << seed;
        }
    }

    void damagedPackage()
    {
        QFETCH(bool, ofTheme);
        QFETCH(int, seed);
        Dice dice(seed);
        Trail trail(seed);
        Journey journey;
        journey.checksProtocol = false; // An id that the venue does not give cannot be sent.

        Package &package = ofTheme ? journey.server.theme() : journey.server.venue();
        package.announceVersion(package.version());
        // The settings go in before the document is read for its mutation, so that the damage
        // falls on top of them.
        if (!ofTheme) {
            varySettings(journey.server, dice);
        }
        // The mutator gets dice of its own, so that the number of its draws does not shift those
        // made after it. The venue takes 5, 15 or 40 changes, the theme four times as many: 20, 60
        // or 160.
        Mutator mutator(dice.split());
        package.setDocument(mutator.mutated(package.document(), dice.oneOf<int>({5, 15, 40}) * (ofTheme ? 4 : 1)));

        trail.note("launch");
        if (opens(journey)) {
            tour(journey, trail);
        }
        // The guest also walks when the app has stopped at its error state, where only the tour is
        // left out.
        RandomGuest(journey, dice.split(), trail).walk(80);
        if (QTest::currentTestFailed()) {
            qInfo().noquote() << mutator.changes().join('\n');
        }
    }

    void sectionsThatContainThemselves()
    {
        Trail trail(Dice::chosenSeed());
        Journey journey;
        tangleSections(journey.server.venue());
        trail.note("launch");
        journey.start();
        tour(journey, trail);
        RandomGuest(journey, Dice(Dice::chosenSeed()), trail).walk(150);
    }

    void damagedAnswer_data()
    {
        QTest::addColumn<Provocation>("provoke");
        for (const auto &[method, provoke] : provocations()) {
            // The row's name is more than a label: the test reads it back as the method whose
            // answer it damages, so it must be spelled as the API spells it.
            QTest::newRow(method) << provoke;
        }
    }

    void damagedAnswer()
    {
        QFETCH(Provocation, provoke);
        const QString method = QTest::currentDataTag();
        Dice dice(Dice::chosenSeed() + qHash(method));
        Trail trail(Dice::chosenSeed());
        Journey journey;
        journey.checksProtocol = false;
        Mutator mutator(dice.split());
        RandomGuest guest(journey, dice.split(), trail);

        int damaged = 0;
        int successes = 0;
        const auto damage = [&](QJsonObject &answer) {
            ++damaged;
            // Read before the damage, which may change the result itself.
            successes += answer["result"].toVariant().toBool();
            // Mostly the payload alone: it is not read at all when the code is damaged.
            const QJsonObject payload{{"data", answer["data"]}};
            if (dice.chance(0.2)) {
                answer = mutator.mutated(answer, 1);
            } else {
                // The payload is wrapped in an object and unwrapped again, so that the mutator can
                // also change "data" as a whole, not just what lies within it.
                answer["data"] = mutator.mutated(payload, dice.oneOf<int>({1, 2, 6}))["data"];
            }
            trail.note("answer: " + mutator.changes().join("; "));
        };
        for (int round = 1; round <= Dice::setting("VENUE_ROUNDS", 4) && !QTest::currentTestFailed(); ++round) {
            trail.note("ask " + method);
            recover(journey);
            // Set only after the recovery, whose restart may send requests of its own: a GetObject
            // from there would use up the single fault before the provocation.
            journey.server.faults().once(method, Fault::rewrite(damage));
            provoke(journey);
            // One answer is damaged in each round, so the count equals the round once the server
            // has sent it. Only then is it worth waiting for the app to receive it.
            journey.waitFor([&] { return damaged == round; }, method);
            journey.awaitAnswer(method);
            guest.walk(10);
        }
        QVERIFY2(successes > 0, "The server only refused, so that no payload was damaged");
    }
};

JOURNEY_MAIN(MutationTest)
#include "MutationTest.moc"
