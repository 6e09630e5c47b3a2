/*
 * Drives the dish screens the way a guest would, by taps, swipes and a few dispatched commands,
 * and compares what the screens, the app's stores and the test server hold afterwards. Each test
 * builds a Journey of its own, so nothing carries over from one test to the next. Venue data is
 * edited before start(), while server faults may also be set later, just ahead of the request they
 * should hit. The helpers at the top wait for the dish they move to and read rows, pages, the star
 * and pixels for the checks.
 */
#include "models/Commands.h"
#include "support/ui/Journey.h"

#include <QBuffer>
#include <QJsonArray>

namespace {

constexpr auto PHONE = Account::regularPhone;

// Sends the open command directly instead of tapping through a section, so a test can begin at
// whichever dish it needs. Looking for the page named after the dish keeps later taps from meeting
// the previous screen.
void openDish(Journey &guest, const QString &dishId)
{
    guest.app().dispatcher().dispatch("ROOT_PLACE", "OPEN_ITEM", ListRowObject{dishId});
    guest.see("RootItem/page:" + dishId);
}

// The sign of direction is that of the finger's travel: the default -1 gives a move of -0.45 and
// brings the next dish, 1 gives 0.45 and brings the one before. The wait compares the dish id
// alone, so a swipe meant to stay on the same dish passes at once, and two entries of one dish
// look the same to it.
void swipeTo(Journey &guest, const QString &dishId, double direction = -1)
{
    guest.swipe("RootItem/slidebox", {0.45 * direction, 0});
    guest.waitFor([&] { return guest.screens().RootItem.frameData().item == dishId; }, "the swipe to " + dishId);
}

/// The section list's row of this entry, when the list has made it.
const QQuickItem *rowOf(Journey &guest, const QString &dishId, int position)
{
    // A dish listed twice has two rows with the same object name, so the row's index property
    // decides between them. The result is null while no row with that index exists, which is why
    // the caller waits for it first.
    const QList<QQuickItem *> rows = guest.findAll("RootItems/dish:" + dishId);
    const auto row = std::ranges::find(rows, position, [](const QQuickItem *item) { return item->property("index"); });
    return row != rows.end() ? *row : nullptr;
}

/// Counts those that wait for reuse too.
qsizetype pagesThatExist(Journey &guest)
{
    const QQuickItem *box = guest.find("RootItem/slidebox");
    const auto isPage = [](const QQuickItem *item) { return item->objectName().startsWith("page:"); };
    return box ? std::ranges::count_if(box->property("contentItem").value<QQuickItem *>()->childItems(), isPage) : 0;
}

// Also false when the screen has no star at all, so a false answer alone does not tell an unlit
// star from an absent one.
bool isStarLit(Journey &guest, const QString &screen)
{
    const QQuickItem *star = guest.find(screen + "/star");
    return star && star->property("active").toBool();
}

// Builds a valid one-colour PNG and uses it as the body of a garbled answer, so the picture
// request gets this image. PNG keeps colours exactly, which lets the tests compare pixels for
// equality. The buffer needs no open() call because QImage::save opens it.
Fault pictureOf(const QColor &color)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, "PNG");
    return Fault::garble(file.data());
}

/// In the picture area of the dish screen, clear of the spinner.
QColor colorShown(Journey &guest)
{
    const QSize size = guest.window()->size();
    return guest.window()->grabWindow().pixelColor(size.width() / 3, size.height() / 4);
}

} // namespace

// Each private slot is run by Qt Test as a test of its own, except those ending in _data, which
// supply the rows for the slot with the same name before the suffix.
class DishTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aVariantWithOptionsIsOrdered()
    {
        Journey guest;
        // Lends the toppings of another pizza to the 30 variant, so that one order has to pass
        // through both the variant chooser and the options dialog.
        const QJsonValue toppings = guest.server.venue().document().value("modifier")["pizza-cheese"];
        guest.server.venue().setValue({"modifier", "pizza-margherita-30"}, toppings);
        guest.start();
        openDish(guest, "pizza-margherita");
        guest.tap("RootItem/panel/add");

        guest.see("RootSplit/total", "490 ₽");
        guest.tap("RootSplit/variant:pizza-margherita-30");
        guest.tap("RootSplit/plus");
        // Two of the 30 variant at 650 each. The quantity chosen here must carry over to the
        // options dialog, which opens with 2.
        guest.see("RootSplit/total", "1300 ₽");
        guest.screenshot("variants");
        // Both buttons stay within reach in a window lower than the chooser.
        guest.window()->resize(guest.windowSize.width(), guest.windowSize.width() / 2);
        // The chooser takes its new height some time after the window does, so measuring the
        // buttons at once could still read the old layout.
        guest.waitFor([&] { return guest.find("RootSplit")->height() < guest.windowSize.width(); }, "the resize");
        QCOMPARE_GE(guest.see("RootSplit/close")->mapToScene({}).y(), 0);
        guest.tap("RootSplit/ok");
        guest.seeNo("RootSplit");
        guest.window()->resize(guest.windowSize);

        guest.see("RootModifiers/quantity", "2");
        guest.tap("RootModifiers/option:topping-bacon");
        guest.tap("RootSelector/number:2");
        guest.see("RootModifiers/option:topping-bacon/price", "220 ₽");
        guest.tap("RootModifiers/plus");
        // Options are priced per pizza: 650 plus two bacons at 110 makes 870, and three pizzas
        // make 2610.
        guest.see("RootModifiers/total", "2610 ₽");
        guest.tap("RootModifiers/ok");
        guest.seeNo("RootModifiers");

        // Fills in the checkout details straight in the store, skipping the order screens. They
        // must be in place before the order command below, which builds its request from the
        // store.
        User &user = guest.stores().user;
        user.name = "Анна";
        user.phone = QString("7") + PHONE;
        user.deliverySystem = 2;
        user.deliveryPoint = guest.stores().place.selfDelivery()->points.first();
        user.deliveryTime = "15:00";
        user.paySystem = 1;
        guest.app().dispatcher().dispatch("ROOT_ORDER", "SEND_AN_ORDER");
        guest.awaitRequest("CreateOrder");

        const QJsonArray products = guest.server.last("CreateOrder").data["products"].toArray();
        QCOMPARE(products.size(), 1);
        QCOMPARE(products[0]["id"], "pizza-margherita-30");
        // The three pizzas travel as one line. Its price is for one pizza with its options, 870,
        // and the bacon's amount below is 2 per pizza, not 6 for the line.
        QCOMPARE(products[0]["amount"], 3);
        QCOMPARE(products[0]["price"], 870);
        const QJsonObject bacon{
            {"id", "topping-bacon"}, {"externalId", "pos-topping-bacon"}, {"name", "topping-bacon_name"}, {"amount", 2},
            {"groupId", "toppings"}, {"externalGroupId", "pos-toppings"}, {"groupName", "toppings_name"},
        };
        QCOMPARE(products[0]["modifiers"].toArray(), QJsonArray{bacon});
    }

    void optionsStayWithinTheirLimits()
    {
        Journey guest;
        guest.start();
        openDish(guest, "ice-cream");
        guest.tap("RootItem/add");
        guest.tap("RootModifiers/ok");
        guest.see("RootMessenger/message", "не хватает 2");
        guest.screenshot("modifiers-short");
        guest.tap("RootMessenger/close");

        guest.tap("RootModifiers/option:scoop-vanilla");
        guest.tap("RootSelector/number:4"); // Beyond the group's three.
        // This tap works only if the refused 4 has left the number selector open.
        guest.tap("RootSelector/number:2");
        guest.see("RootModifiers/option:scoop-vanilla/count", "2");
        // Two vanilla and one pistachio fill the group's three, so the chocolate tapped next must
        // bring the limit message.
        guest.tap("RootModifiers/option:scoop-pistachio");
        guest.see("RootModifiers/total", "260 ₽");
        guest.tap("RootModifiers/option:scoop-chocolate");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.maxModifiersLimit"));
        guest.tap("RootMessenger/close");
        guest.tap("RootModifiers/ok");
        guest.see("RootItem/panel/count", "1");

        guest.back();
        openDish(guest, "steak");
        guest.tap("RootItem/add");
        guest.tap("RootModifiers/option:side-mash");
        guest.tap("RootModifiers/option:grill-pepper");
        guest.tap("RootSelector/number:2");
        guest.see("RootModifiers/total", "1550 ₽");
        guest.screenshot("modifiers");
        guest.tap("RootModifiers/close");
        guest.seeNo("RootModifiers");
        // The 260 is the ice cream alone: closing the steak's dialog at 1550 must add nothing to
        // the basket.
        QCOMPARE(guest.stores().basket.kopecks(), 26'000);
    }

    void eachOfTwoVariantsHasItsPanel()
    {
        Journey guest;
        guest.start();
        openDish(guest, "mors");
        guest.tap("RootItem/panel2/add");
        guest.tap("RootItem/panel2/plus");
        guest.tap("RootItem/panel2/plus"); // A quick second tap counts too.
        // One add and two pluses give three at 390. The minus below leaves two, while the other
        // panel keeps its own count of one.
        guest.see("RootItem/panel2/price", "1170 ₽");
        guest.screenshot("dish-two-variants");
        guest.tap("RootItem/panel2/minus");
        guest.tap("RootItem/panel/add");
        QCOMPARE(guest.stores().basket.amount("mors"), 1);
        QCOMPARE(guest.stores().basket.amount("mors-litre"), 2);
    }

    void swipingAndComingBack()
    {
        Journey guest;
        // The long texts make these pages taller than the screen; without them there would be no
        // scroll position to carry over.
        for (const char *text : {"solyanka_text", "mushroom-soup_text", "pumpkin-soup_text"}) {
            guest.server.venue().setValue({"translates", "ru_RU", text}, QString("Длинный рассказ. ").repeated(40));
        }
        guest.start();
        guest.openSection("soups");
        guest.tap("RootItems/dish:solyanka/title");
        guest.see("RootItem/page:solyanka/price", "460 ₽");
        guest.waitFor([&] { return pagesThatExist(guest) == 3; }, "the neighbours");
        const auto scrolled = [&guest] { return guest.find("RootItem/scroller")->property("contentY").toDouble(); };
        guest.swipe("RootItem/scroller", {0, -0.4});
        QCOMPARE_GT(scrolled(), 0);

        swipeTo(guest, "ukha");
        guest.see("RootItem/oldPrice", "520 ₽.");
        guest.see("RootItem/fats", "2.60");
        guest.screenshot("dish");
        // No page hands its scroll position on to the dish that it shows next.
        for (const char *dish : {"mushroom-soup", "pumpkin-soup", "pumpkin-soup"}) {
            swipeTo(guest, dish);
            QCOMPARE_LE(pagesThatExist(guest), 3);
            QCOMPARE(scrolled(), 0);
        }
        guest.window()->resize(guest.windowSize * 1.25);
        guest.tap("RootItem/page:pumpkin-soup/add");

        guest.tap("RootHeader/basket");
        guest.tap("RootBasket/line:pumpkin-soup/plus");
        guest.back();
        guest.see("RootItem/page:pumpkin-soup/count", "2");
        // Swiping back from the last dish makes mushroom-soup current, at index 3 counted from
        // zero, and the list must focus that row and not the one first tapped.
        swipeTo(guest, "mushroom-soup", 1);
        guest.waitFor([&] { return pagesThatExist(guest) == 3; }, "the neighbours");
        guest.back();
        guest.see("RootItems/dish:mushroom-soup");
        QCOMPARE(guest.screens().RootItems.frameData().focused, 3);
    }

    void aDishListedTwiceOpensAtTheEntryTapped()
    {
        Journey guest;
        const QJsonArray soups{"borscht", "solyanka", "ukha", "borscht", "mushroom-soup"};
        guest.server.venue().setValue({"modules", "C", "sections", "soups", "elementsAsArray"}, soups);
        guest.start();
        guest.openSection("soups");
        guest.waitFor([&] { return rowOf(guest, "borscht", 3); }, "the second borscht row");
        const QQuickItem *second = rowOf(guest, "borscht", 3);
        // Touches the middle of this very row, since a tap by name could land on the first
        // borscht.
        guest.touch(second->mapToScene(second->boundingRect().center()).toPoint());
        guest.see("RootItem/page:borscht");
        QCOMPARE(guest.screens().RootItem.pages()->currentIndex(), 3);
        guest.screenshot("dish-listed-twice");

        swipeTo(guest, "mushroom-soup");
        swipeTo(guest, "borscht", 1);
        guest.tap("RootHeader/basket");
        guest.back();
        guest.see("RootItem/page:borscht");
        // Returning by dish id alone would land on index 0. The swipe that follows confirms the
        // place too, as ukha at index 2 comes just before the second borscht.
        QCOMPARE(guest.screens().RootItem.pages()->currentIndex(), 3);
        swipeTo(guest, "ukha", 1);
        guest.back();
        guest.see("RootItems/dish:ukha");
        QCOMPARE(guest.screens().RootItems.frameData().focused, 2);
    }

    void aRecommendationIsShownOnce()
    {
        Journey guest;
        // Gives the recommended dish a recommendation of its own. Adding pirozhki must not use it
        // up, so the set of shown ones checked below holds solyanka alone.
        guest.server.venue().setValue({"modules", "C", "elements", "pirozhki", "recomItem"}, "kvass");
        guest.start();
        openDish(guest, "solyanka");
        guest.tap("RootItem/panel/add");
        guest.see("RootItem/recommendation/heading", guest.textOf("solyanka_recommendation"));
        guest.tap("RootItem/recommendation/add");
        guest.see("RootItem/recommendation/count", "1");
        guest.waitFor([&] { return guest.find("RootItem/recommendation")->opacity() == 1; }, "the fade to end");
        guest.screenshot("dish-recommendation");

        swipeTo(guest, "ukha");
        guest.seeNo("RootItem/recommendation");
        swipeTo(guest, "solyanka", 1);
        guest.tap("RootItem/recommendation/title");
        guest.tap("RootDetailedItem/page:pirozhki/plus");
        // One pirozhki came from the recommendation and one from the plus here: two at 180.
        guest.see("RootDetailedItem/panel/price", "360 ₽");
        guest.screenshot("recommended-dish");
        QCOMPARE(guest.stores().user.showedRecItems, QSet<QString>{"solyanka"});

        guest.back();
        guest.tap("RootItem/page:solyanka/panel/plus");
        guest.see("RootItem/panel/count", "2");
        // Index 1 is solyanka's place among the soups. Adding it a second time must not bring the
        // recommendation back.
        QCOMPARE(guest.screens().RootItem.pages()->detailsAt(1).recommendedBy, "");

        guest.back();
        openDish(guest, "syrniki");
        guest.tap("RootItem/panel/add");
        guest.see("RootItem/recommendation/price", "190 / 250 ₽");
        guest.tap("RootItem/recommendation/close");
        guest.seeNo("RootItem/recommendation");
    }

    void aRecommendedDishsPageCountsWhatADialogAdds()
    {
        Journey guest;
        guest.start();
        guest.app().dispatcher().dispatch("ROOT_RECOMMENDED", "SHOW_IN_DETAILS", QString("mushroom-soup"));
        guest.tap("RootDetailedItem/add");
        guest.tap("RootModifiers/ok");
        guest.see("RootDetailedItem/panel/count", "1");
    }

    void aPageShowsOnlyItsOwnDishsPicture()
    {
        Journey guest;
        // Each dish has a small and a full picture, and each pair fails or waits differently. Held
        // answers stay back until release(), and a file not named here gets a default-built Fault.
        const QHash<QString, Fault> pictures{
            {"borscht-small.jpg", pictureOf(Qt::red)},
            {"borscht.jpg", pictureOf(Qt::green).held()},
            {"solyanka-small.jpg", pictureOf(Qt::blue)},
            {"solyanka.jpg", Fault::httpStatus(404)},
            {"ukha-small.jpg", Fault::garble()},
            {"ukha.jpg", pictureOf(Qt::cyan)},
            {"mushroom-soup-small.jpg", pictureOf(Qt::magenta).held()},
            {"mushroom-soup.jpg", pictureOf(Qt::yellow)},
            {"pumpkin-soup-small.jpg", Fault::httpStatus(500)},
            {"pumpkin-soup.jpg", Fault::garble()},
        };
        guest.server.faults().setChooser(
            [&](const Request &request) { return pictures.value(request.url.fileName()); });
        const auto seeColor = [&guest](const QColor &color, Driver::Caller caller = {}) {
            guest.waitFor([&] { return colorShown(guest) == color; }, color.name(), caller);
        };
        guest.start();
        openDish(guest, "borscht");
        // The full green picture is held, so the small red one has to stand in for it, without a
        // spinner.
        seeColor(Qt::red);
        QVERIFY(!guest.shows("RootItem/spinner"));
        swipeTo(guest, "solyanka");
        seeColor(Qt::blue);
        swipeTo(guest, "ukha");
        seeColor(Qt::cyan);

        // This page has shown another dish, whose full picture is still on its way.
        swipeTo(guest, "mushroom-soup");
        guest.see("RootItem/spinner");
        QVERIFY(!QList<QColor>({Qt::red, Qt::blue, Qt::cyan}).contains(colorShown(guest)));
        // Lets both held pictures through, borscht's green and this dish's small magenta. Neither
        // may stay on the page, which must settle on yellow.
        guest.server.faults().release();
        seeColor(Qt::yellow);

        swipeTo(guest, "pumpkin-soup");
        guest.seeNo("RootItem/spinner");
        const QQuickItem *full = guest.see("RootItem/full");
        QVERIFY(full);
        QTRY_VERIFY(full->property("failed").toBool());
        QTRY_COMPARE(full->property("ready").toBool(),
                     qEnvironmentVariable("VENUE_THEME") != "builtin"); // The placeholder.
    }

    void favouritesAreStarredListedAndOrdered()
    {
        Journey guest;
        // A reference into the server's own account, so the assignment below changes what the app
        // will be told after signing in. The server's ids carry a pos- prefix that the screens'
        // ids lack.
        QStringList &onServer = guest.server.accounts().account(PHONE).favorites;
        onServer = {"pos-mors", "pos-gone", "pos-pelmeni"};
        guest.start();
        openDish(guest, "borscht");
        QVERIFY(!guest.shows("RootItem/star"));
        guest.signIn();
        guest.tap("RootItem/star");
        guest.waitFor([&] { return guest.stores().user.isFavoriteDish("borscht"); }, "the server's answer");
        QVERIFY(isStarLit(guest, "RootItem"));
        guest.screenshot("dish-starred");
        guest.back();

        guest.tap("RootHeader/options");
        guest.tap("RootSide/CABINET");
        guest.tap("RootSide/SHOW_MY_FAVORITIES");
        guest.see("RootMyFavorites/dish:mors/price", "150 / 390 ₽");
        guest.tap("RootMyFavorites/dish:borscht/add");
        guest.tap("RootMyFavorites/dish:borscht/plus");
        guest.tap("RootMyFavorites/dish:pelmeni/add");
        guest.tap("RootModifiers/option:sauce-adjika");
        guest.tap("RootModifiers/ok");
        guest.see("RootMyFavorites/dish:pelmeni/price", "490 ₽");
        guest.screenshot("favorites");
        guest.tap("RootMyFavorites/dish:borscht/minus");
        guest.tap("RootMyFavorites/dish:mors/add");
        // Accepts the chooser's preselected variant, the one at 150. With one borscht left at 420
        // and pelmeni with sauce at 490, the basket comes to 1060 roubles, compared in kopecks.
        guest.tap("RootSplit/ok");
        QCOMPARE(guest.stores().basket.kopecks(), (420 + 490 + 150) * 100);
    }

    void aRefusedStarIsTakenBack_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("dish screen") << "RootItem";
        QTest::newRow("recommended dish") << "RootDetailedItem";
    }

    void aRefusedStarIsTakenBack()
    {
        QFETCH(QString, screen);
        Journey guest;
        guest.start();
        guest.signIn();
        openDish(guest, "borscht");
        if (screen == "RootDetailedItem") {
            guest.app().dispatcher().dispatch("ROOT_RECOMMENDED", "SHOW_IN_DETAILS", QString("kvass"));
        }
        // The refusal is held so that the time between tap and answer can be observed: the star
        // must be lit at once and go out only after release().
        guest.server.faults().once("UpdateFavoriteItem", Fault::refuse("cus601").held());
        guest.tap(screen + "/star");
        guest.awaitRequest("UpdateFavoriteItem");
        guest.tap(screen + "/add"); // A change of the basket leaves the star alone.
        QVERIFY(isStarLit(guest, screen));

        guest.server.faults().release();
        guest.waitFor([&] { return !isStarLit(guest, screen); }, "the star to go out");
    }

    void aStarWhoseAnswerIsLostShowsWhatTheServerHolds_data()
    {
        QTest::addColumn<Fault>("fault");
        // Whether the server carried out the change before the connection failed: a dropped
        // request never takes effect, a lost answer hides one that did.
        QTest::addColumn<bool>("made");
        QTest::newRow("dropped") << Fault::drop() << false;
        QTest::newRow("lost") << Fault::loseAnswer() << true;
    }

    void aStarWhoseAnswerIsLostShowsWhatTheServerHolds()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, made);
        Journey guest;
        guest.start();
        guest.signIn();
        guest.awaitConnection(Connectivity::Status::Up);
        openDish(guest, "borscht");
        guest.server.faults().once("UpdateFavoriteItem", fault);
        guest.tap("RootItem/star");

        const RequestRegistry &registry = guest.app().services().registry;
        guest.waitFor(
            [&] {
                // The star's look is not enough, since it may match before the app has learnt the
                // outcome. Both the update and the re-reading of favourites must have left the
                // registry as well.
                return !registry.findMethod("UpdateFavoriteItem") && !registry.findMethod("GetFavorites")
                    && isStarLit(guest, "RootItem") == made;
            },
            "the star to show what the server holds");
        QCOMPARE(guest.server.accounts().account(PHONE).favorites.isEmpty(), !made);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it, or its
// meta-object code would be missing at link time.
JOURNEY_MAIN(DishTest)
#include "DishTest.moc"
