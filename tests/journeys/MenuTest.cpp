/*
 * Plays a guest who walks through the menu, and checks what rows, tiles, pictures and the
 * recommendation card show. Each test builds its own Journey, makes its changes to the server's
 * venue or faults, if it has any, and then calls start(), because the app fetches the venue data
 * while starting. After that it taps items by path, such as "RootItems/dish:ukha/add", and waits
 * for the screen to follow. The free helpers write venue data or read the geometry and properties
 * of live QML items. A slot with a twin ending in _data runs once for each row that the twin adds.
 */
#include "models/Commands.h"
#include "support/ui/Journey.h"

#include <QJsonArray>

namespace {

// With "elementsAsArray" as the key, the path leads to the list of dish ids that decides which
// rows the section shows.
QStringList sectionPath(const QString &id, const QString &key)
{
    return {"modules", "C", "sections", id, key};
}

/// Makes "soups" a section of dishes named "soup0", "soup1" and so on.
void multiplySoups(Package &venue, int count)
{
    // toObject() gives a copy, so the venue changes only when setValue() writes the dishes back
    // below.
    QJsonObject dishes = venue.document().value("modules")["C"]["elements"].toObject();
    // The new dishes are copies of borscht that differ only in id, so they share its name, price
    // and picture.
    QJsonObject dish = dishes["borscht"].toObject();
    QJsonArray ids;
    for (int number = 0; number < count; ++number) {
        const QString id = "soup" + QString::number(number);
        dish["id"] = id;
        dishes.insert(id, dish);
        ids.append(id);
    }
    venue.setValue({"modules", "C", "elements"}, dishes);
    // This replaces the section's own list. Dishes such as solyanka lose their row here but stay
    // among the elements.
    venue.setValue(sectionPath("soups", "elementsAsArray"), ids);
}

/// The rows that a list has made, with those kept for reuse.
QList<QQuickItem *> rowsOf(const QQuickItem *list)
{
    QList<QQuickItem *> rows = list->property("contentItem").value<QQuickItem *>()->childItems();
    // The content item can hold children that are not rows, so rows are told by the prefix of
    // their object name.
    rows.removeIf([](const QQuickItem *row) { return !row->objectName().startsWith("dish:"); });
    return rows;
}

// Tells whether the rows leave no blank strip in the list. A section too short to fill the list
// gives false, so this suits long ones only.
bool rowsCover(const QQuickItem *list)
{
    QRegion covered;
    for (const QQuickItem *row : rowsOf(list)) {
        // A row with a negative index stands for no dish at the moment. It is still a child of the
        // list, and counting it could hide a blank strip.
        if (row->property("index").toInt() >= 0) {
            // The extra pixel at the bottom allows for a thin gap: a row at 0 with a height of 100
            // covers pixels 0 to 100, so the next may start at 101.
            covered += row->mapRectToItem(list, row->boundingRect()).toAlignedRect().adjusted(0, 0, 0, 1);
        }
    }
    return (QRegion(list->boundingRect().toRect()) - covered).isEmpty();
}

// Gives false while the row has not been made yet, so it can be polled from waitFor() during
// scrolling.
bool showsWhole(const Journey &guest, const QString &row)
{
    const QQuickItem *list = guest.find("RootItems/rows");
    const QQuickItem *item = guest.find("RootItems/" + row);
    return list && item && list->boundingRect().contains(item->mapRectToItem(list, item->boundingRect()));
}

// Reads a flag of the row's picture, "ready" or "failed". A missing picture gives false, and so
// does a misspelt flag, because an unknown property reads as an invalid variant.
bool pictureIs(const Journey &guest, const QString &row, const char *state)
{
    const QQuickItem *picture = guest.find(row + "/picture");
    return picture && picture->property(state).toBool();
}

void awaitCard(Journey &guest, const QString &dishId, Driver::Caller caller = {})
{
    const QString card = "RootItems/recommendation";
    guest.see(card, guest.textOf(dishId + "_name"), caller);
    // The text can be right while the card is still moving. Waiting for x to reach 0 keeps later
    // taps and position checks from meeting a card in motion.
    guest.waitFor([&] { return guest.shows(card) && guest.find(card)->x() == 0; }, "the card to slide in", caller);
}

} // namespace

class MenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walksTheMenu_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("pictured");
        QTest::newRow("NO_IMAGE") << 120 << true << false;
        QTest::newRow("SIMPLE") << 120 << true << true;
        QTest::newRow("IMAGE_WITH_TITLE") << 210 << true << true;
        QTest::newRow("JUST_IMAGE") << 210 << false << true;
        QTest::newRow("BORDERED_IMAGE") << 210 << false << true;
    }

    void walksTheMenu()
    {
        QFETCH(int, height);
        QFETCH(bool, pictured);
        // The row's name doubles as the value of the venue setting, so renaming a row changes what
        // the app is told.
        const QString look = QTest::currentDataTag();
        Journey guest;
        guest.server.setVenueSetting("SECTION_TYPE", look);
        guest.start();

        const QString row = "RootPlace/section:cold-dishes";
        const QQuickItem *item = guest.see(row);
        QVERIFY(item);
        // A tile keeps its proportions at any width, the table giving its height for a width of
        // 720. A tile 400 wide with 120 in the table gets 400 * 120 / 720 = 66.67, rounded to 67.
        QCOMPARE(item->height(), qRound(item->width() * height / 720));
        // QTEST compares with the "titled" column, so a look without a title must really show
        // something other than the section's name.
        QTEST(guest.text(row) == guest.textOf("cold-dishes_name"), "titled");
        // For NO_IMAGE this can hold at once, before anything has loaded. The check of the
        // requests at the end covers that case by showing that no tile was asked for.
        guest.waitFor([&] { return pictureIs(guest, row, "ready") == pictured; }, "the tile");
        guest.screenshot("menu-" + look);

        guest.tap(row);
        guest.tap("RootItems/section:starters");
        guest.see("RootItems/dish:herring/title", guest.textOf("herring_name"));
        guest.back();
        guest.tap("RootItems/section:salads");
        guest.see("RootItems/dish:olivier/price", "390 ₽");
        // Both sections open on the same page, so the rows of the first must be gone.
        guest.seeNo("RootItems/dish:herring");

        const auto isTile = [](const Request &request) { return request.url.path().contains("section-"); };
        QCOMPARE(std::ranges::any_of(guest.server.requests(Request::picture), isTile), pictured);
    }

    void addsAndRemovesDishes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("in a section") << "RootItems";
        QTest::newRow("on the home page") << "RootPlace";
    }

    void addsAndRemovesDishes()
    {
        QFETCH(QString, page);
        Journey guest;
        if (page == "RootPlace") {
            // An undefined value takes a key out of a QJsonObject. With dishes in place of
            // sections, the root makes the home page show dish rows itself.
            guest.server.venue().setValue(sectionPath("root", "sectionsAsArray"), QJsonValue::Undefined);
            guest.server.venue().setValue(sectionPath("root", "elementsAsArray"), QJsonArray{"ukha", "mushroom-soup"});
        }
        guest.start();
        if (page == "RootItems") {
            guest.tap("section:soups");
        }

        const QString ukha = page + "/dish:ukha/";
        guest.see(ukha + "oldPrice", "520 ₽.");
        // Kept from before the tap, as minus and plus then take this button's place. If it spans
        // 200 to 300, minus must start at 200 and plus must end at 300.
        const QRectF add = guest.rect(ukha + "add");
        QCOMPARE(guest.find(ukha + "add")->property("round").toDouble(), 0); // A dish's buttons are plain rectangles.
        guest.tap(ukha + "add");
        guest.see(ukha + "count", "1");
        // The badge stands at the texts' left edge, and the buttons keep their place after it.
        const QRectF badge = guest.rect(ukha + "count");
        QCOMPARE(badge.left(), guest.rect(ukha + "title").left());
        QCOMPARE_LT(badge.right(), add.left());
        QCOMPARE(guest.rect(ukha + "minus").left(), add.left());
        QCOMPARE(guest.rect(ukha + "plus").right(), add.right());
        guest.tap(ukha + "plus");
        guest.see(ukha + "price", "880 ₽");
        QCOMPARE(guest.text(ukha + "oldPrice"), "");

        const QString mushrooms = page + "/dish:mushroom-soup/";
        guest.tap(mushrooms + "add");
        // This dish goes through the modifiers page first, and its row then offers no plus button.
        guest.tap("RootModifiers/ok");
        guest.see(mushrooms + "count", "1");
        QVERIFY(!guest.shows(mushrooms + "plus"));

        guest.stores().user.setAuthorized(true);
        // Favourites go by another id than rows do: "pos-ukha" puts the star on "dish:ukha".
        guest.stores().user.addToMyFavorites("pos-ukha", true);
        guest.see(ukha + "star");
        guest.screenshot("dishes-" + page);
        guest.stores().user.clearSignIn();
        guest.seeNo(ukha + "star");

        guest.tap(ukha + "minus");
        // The second tap removes the last portion and brings the add button back. The mushroom
        // soup stays in the basket, hence the total of 1.
        guest.tap(ukha + "minus");
        guest.see(ukha + "add");
        QCOMPARE(guest.stores().basket.totalAmount(), 1);

        guest.tap(ukha + "title");
        guest.see("RootItem", guest.textOf("ukha_name"));
    }

    void saysThatASectionIsEmpty()
    {
        Journey guest;
        // The list has an entry, but no dish answers to it, so the section must count as empty all
        // the same.
        guest.server.venue().setValue(sectionPath("soups", "elementsAsArray"), QJsonArray{"no-such-dish"});
        guest.start();
        guest.tap("section:soups");
        guest.see("RootItems/empty", "Категория пуста");
        guest.back();
        guest.tap("section:pizza");
        guest.see("RootItems/dish:pizza-margherita");
        guest.seeNo("RootItems/empty");
    }

    void aHugeSectionHoldsAScreenfulAndKeepsItsPlace()
    {
        Journey guest;
        multiplySoups(guest.server.venue(), 5000);
        guest.start();
        guest.tap("section:soups");
        guest.see("RootItems/dish:soup0");
        QQuickItem *list = guest.see("RootItems/rows");
        QVERIFY(list);

        int blankFrames = 0;
        // The signal precedes the rendering of a frame, so a blank strip is counted even if the
        // next frame fills it.
        const auto watch = connect(guest.window(), &QQuickWindow::beforeSynchronizing, list,
                                   [&] { blankFrames += rowsCover(list) ? 0 : 1; });
        // The usual speed limit would cut the fling short. With these values it lasts about
        // 100,000 / 200,000 = 0.5 s and covers about 100,000² / (2 * 200,000) = 25,000 pixels.
        list->setProperty("maximumFlickVelocity", 100'000);
        list->setProperty("flickDeceleration", 200'000);
        QMetaObject::invokeMethod(list, "flick", Q_ARG(double, 0), Q_ARG(double, -100'000));
        guest.waitFor([&] { return !list->property("moving").toBool(); }, "the fling to end");
        disconnect(watch);
        // Shows that the list has really travelled; without it, zero blank frames would prove
        // nothing.
        QVERIFY(list->property("contentY").toDouble() > 10 * list->height());
        QCOMPARE(blankFrames, 0);
        QVERIFY(rowsOf(list).size() < 20);

        // Puts row 3000 at the top edge, which leaves soup3002 two rows below it and in view.
        list->setProperty("contentY", 3000 * list->property("pitch").toInt());
        guest.tap("RootItems/dish:soup3002/title");
        guest.see("RootItem");
        // Stands for the guest sliding from dish to dish on the dish page. Going back must then
        // lead to row 4000, not to row 3002, where the page was opened.
        guest.app().dispatcher().dispatch("ROOT_ITEM", "SLIDING", ListRowObject{"soup4000", 4000});
        guest.back();
        guest.waitFor([&] { return showsWhole(guest, "dish:soup4000") && rowsCover(list); }, "the dish seen last");

        guest.back();
        guest.tap("section:pizza");
        // The place kept for the soups must not carry over to another section.
        guest.waitFor([&] { return showsWhole(guest, "dish:pizza-margherita"); }, "the top of the next section");
    }

    void recommendsOnce()
    {
        Journey guest;
        guest.start();
        guest.tap("section:soups");
        guest.tap("dish:solyanka/add");
        awaitCard(guest, "pirozhki");
        guest.tap("RootItems/recommendation/add");
        guest.see("RootItems/recommendation/count", "1");
        QCOMPARE(guest.stores().basket.amount("pirozhki"), 1);
        // The card lies at the height of the row whose dish called for it, so it has to go before
        // that row's buttons are used again.
        QCOMPARE(guest.see("RootItems/recommendation")->y(), guest.see("dish:solyanka")->y());
        guest.screenshot("recommendation-in-list");

        guest.swipe("RootItems/recommendation", {-0.4, 0});
        guest.waitFor([&] { return guest.screens().RootItems.cardRow() < 0; }, "the card to slide out");
        guest.tap("dish:solyanka/plus");
        // Once the count has changed, the second portion has been handled, so a card that was
        // going to return would have its row by now.
        guest.see("dish:solyanka/count", "2");
        QCOMPARE(guest.screens().RootItems.cardRow(), -1);
    }

    void aRecommendationOpensItsDishOrGoesWithItsRow()
    {
        Journey guest;
        Package &venue = guest.server.venue();
        multiplySoups(venue, 20);
        // The copies take over borscht's fields, so soup0 gets a recommendation of its own to tell
        // its card from the one for solyanka.
        venue.setValue({"modules", "C", "elements", "soup0", "recomItem"}, "kvass");
        venue.setValue({"modules", "C", "elements", "soup1", "multiple"}, QJsonArray{"soup1", "solyanka"});
        guest.start();
        guest.tap("section:soups");

        guest.putInBasket("solyanka");
        awaitCard(guest, "pirozhki");
        QCOMPARE(guest.screens().RootItems.cardRow(), 1); // That of the dish which groups the variant.
        guest.tap("RootItems/recommendation/picture");
        guest.see("RootDetailedItem", guest.textOf("pirozhki_name"));
        guest.back();

        guest.tap("dish:soup0/add");
        awaitCard(guest, "kvass");
        // Twenty soups are enough to scroll the row of soup0 out of view, and its card must go
        // with it.
        guest.scrollTo("RootItems/rows", "dish:soup12");
        guest.seeNo("RootItems/recommendation");
    }

    void copesWithMissingSlowAndBrokenPictures()
    {
        Journey guest;
        guest.server.venue().setValue({"images", "borscht-small"}, QJsonValue::Undefined);
        // Faults are chosen by file name: one picture is held back, one arrives garbled, and the
        // others are served as usual.
        guest.server.faults().setChooser([](const Request &request) {
            const QString file = request.url.fileName();
            return file == "solyanka-small.jpg" ? Fault::hold() : file == "ukha-small.jpg" ? Fault::garble() : Fault();
        });
        guest.start();
        // These rows have pictures, and are then given to the soups.
        guest.tap("section:pizza");
        // The reused rows must start out with a ready picture. Otherwise the later check that
        // solyanka is not ready could pass without the row having been reset.
        guest.waitFor([&] { return pictureIs(guest, "dish:pizza-pepperoni", "ready"); }, "a picture");
        guest.back();
        guest.tap("section:soups");

        guest.see("dish:solyanka/loading", "Загрузка");
        QVERIFY(!pictureIs(guest, "dish:solyanka", "ready"));
        guest.waitFor([&] { return pictureIs(guest, "dish:borscht", "ready"); }, "the stand-in for no picture");
        guest.waitFor([&] { return pictureIs(guest, "dish:ukha", "failed") && pictureIs(guest, "dish:ukha", "ready"); },
                      "the stand-in for a broken picture");
        guest.screenshot("dish-pictures");

        // The request has to be at the server before release(), which is there to let go of what
        // is held.
        guest.waitFor([&] { return guest.server.faults().heldCount() > 0; }, "the request for the slow picture");
        guest.server.faults().release();
        guest.seeNo("dish:solyanka/loading");
        QVERIFY(pictureIs(guest, "dish:solyanka", "ready") && !pictureIs(guest, "dish:solyanka", "failed"));

        // From here on the server sends the real picture. Opening the section again must ask for
        // it anew instead of remembering the failure.
        guest.server.faults().clear();
        guest.back();
        guest.tap("section:soups");
        guest.waitFor(
            [&] { return pictureIs(guest, "dish:ukha", "ready") && !pictureIs(guest, "dish:ukha", "failed"); },
            "another try at the broken picture");
    }
};

JOURNEY_MAIN(MenuTest)
#include "MenuTest.moc"
