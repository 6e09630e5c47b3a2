/*
 * Checks what DishOffers tells a row, a card and a panel to show for a dish, which command its add
 * button sends, and which row MenuListing puts on top for a focused one. Rig loads a small venue
 * from JSON and builds the basket, the user and the offers over it, so a test fills the basket and
 * then reads the offer. summary() packs the visible parts of an offer into one string, which lets
 * the table compare price, old price, count and buttons at once.
 */
#include "items/menu/DishOffers.h"
#include "items/menu/MenuListing.h"
#include "support/LoadedVenue.h"
#include "tools/MainEventDispatcher.h"
#include "tools/guest/BasketData.h"
#include "tools/guest/User.h"

#include <QTest>

namespace {

// Each dish stands for one case: "steak" and "pizza" have a modifier entry, "tea" has two
// variants, "lone" an empty list of them, and "torn" names a variant that is not on the menu.
// Prices here are in whole units, whereas the basket counts in hundredths.
constexpr auto VENUE = R"({
    "settings": {"MODE_DRULIO_HALL_ENABLE_GROUPING_BY_NAME": "Y", "MODE_DRULIO_HALL_GROUPING_BY_NAME_SPLITTER": "/"},
    "currency": [{"name": "sign"}],
    "translates": {"ru_RU": {"sign": "R", "RootItems.label.text.priceFrom": "from [%PRICE_FROM%] [%CURRENCY%]",
                             "tea_name": "Tea/small", "tea_text": "\n\nHot\nand strong"}},
    "modules": {"C": {"elements": {
        "plain": {"id": "plain", "price": 12.5},
        "odd": {"id": "odd", "price": 2.675},
        "reduced": {"id": "reduced", "price": 150, "oldPrice": 200},
        "steak": {"id": "steak", "price": 300, "oldPrice": 400},
        "pizza": {"id": "pizza", "price": 500, "priceFrom": 450},
        "tea": {"id": "tea", "name": "tea_name", "description": "tea_text", "price": 90, "priceFrom": 0,
                "multiple": ["tea", "pot"]},
        "pot": {"id": "pot", "price": 240},
        "lone": {"id": "lone", "price": 70, "multiple": []},
        "torn": {"id": "torn", "price": 80, "multiple": ["torn", "nothing"]}
    }}},
    "modifier": {"steak": [], "pizza": []}
})";

struct Rig : LoadedVenue {
    using LoadedVenue::LoadedVenue;

    // The id has to be on the menu, as the pointer is dereferenced unchecked.
    const ElementObject &dish(const QString &id) const { return *place.getItem(id); }

    MainEventDispatcher dispatcher;
    // Members are built in the order of declaration, after the base that holds place and texts.
    // The user needs the basket, and the offers need everything above them.
    BasketData basket{place};
    User user{place, basket};
    DishOffers offers{dispatcher, place, texts, basket, user};
};

/// The price, the old price in brackets, the count, and the buttons shown.
QString summary(const DishOffer &offer)
{
    const QString oldPrice = offer.oldPrice.isEmpty() ? QString() : " (" + offer.oldPrice + ')';
    return QString("%1%2, %3 %4").arg(offer.price, oldPrice).arg(offer.count).arg(offer.isStepping() ? "-+" : "add");
}

} // namespace

class MenuRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void priceAndCount_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("inBasket");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("card");
        const auto add = [](const char *id, const QStringList &inBasket, const QString &row, const QString &card) {
            QTest::addRow("%s with [%s]", id, qPrintable(inBasket.join(' '))) << QString(id) << inBasket << row << card;
        };

        add("plain", {}, "12.50 R, 0 add", "12.50 R, 0 add");
        add("plain", {"plain", "plain"}, "25 R, 2 -+", "25 R, 2 -+");
        // Just below its half: what a row shows is also what the basket charges, whatever the count.
        add("odd", {"odd"}, "2.67 R, 1 -+", "2.67 R, 1 -+");
        // Each piece is rounded first: 2 x 2.67 = 5.34. Rounding the sum would give 5.35.
        add("odd", {"odd", "odd"}, "5.34 R, 2 -+", "5.34 R, 2 -+");
        add("reduced", {}, "150 R (200 R.), 0 add", "150 R, 0 add");
        add("reduced", {"reduced"}, "150 R (200 R.), 1 -+", "150 R, 1 -+");
        // From the second piece on the price is that of the whole count, and the old price of a
        // single one is left out.
        add("reduced", {"reduced", "reduced"}, "300 R, 2 -+", "300 R, 2 -+");
        add("steak", {}, "from 300 R, 0 add", "300 R, 0 add");
        add("steak", {"steak"}, "from 300 R, 1 add", "350 R, 1 add");
        // The test adds 50 for modifiers to what the basket holds. The row leaves that out, 2 x
        // 300 = 600, and the card counts it, 2 x 350 = 700.
        add("steak", {"steak", "steak"}, "600 R, 2 add", "700 R, 2 add");
        // The row starts from priceFrom, 450, and the card from the price itself, 500.
        add("pizza", {}, "from 450 R, 0 add", "from 500 R, 0 add");
        add("pizza", {"pizza"}, "from 450 R, 1 add", "550 R, 1 add");
        // The row counts the dish alone, so a pot in the basket leaves tea at 0. The card sums up
        // its variants and lists both prices. A priceFrom of 0 counts as none, hence "from 90".
        add("tea", {"pot"}, "from 90 R, 0 add", "90 / 240 R, 1 add");
        add("tea", {"tea", "pot"}, "from 90 R, 1 add", "90 / 240 R, 2 add");
        add("lone", {"lone"}, "from 70 R, 1 add", "70 R, 1 add");
        // The unknown variant is passed over, which leaves a single price on the card.
        add("torn", {}, "from 80 R, 0 add", "80 R, 0 add");
    }

    void priceAndCount()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, inBasket);
        Rig rig(VENUE);
        for (const QString &added : inBasket) {
            const ElementObject &dish = rig.dish(added);
            // Prices are in hundredths here, so the 5000 for a dish with modifiers is 50 R.
            rig.basket.addElement(
                {.id = added, .price = dish.price, .totalPrice = dish.price + (dish.hasModifiers ? 5000 : 0)});
        }

        QTEST(summary(rig.offers.forRow(rig.dish(id))), "row");
        QTEST(summary(rig.offers.forCard(rig.dish(id))), "card");
    }

    void aPanelTakesNoNoticeOfVariants()
    {
        Rig rig(VENUE);
        rig.basket.addElement({.id = "tea", .price = 9000});
        QCOMPARE(summary(rig.offers.forPanel(rig.dish("tea"))), "90 R, 1 -+");
        QCOMPARE(summary(rig.offers.forPanel(rig.dish("steak"))), "from 300 R, 0 add");
    }

    void aTextWithoutPlaceholdersShowsOnlyInRows()
    {
        Rig rig(VENUE);
        // Replaces the texts that came with the venue, so the offers have to read them afresh at
        // each call.
        rig.texts.setData(Translates::Table{{"ru_RU", {{"RootItems.label.text.priceFrom", "ask us"}}}});
        QCOMPARE(rig.offers.forRow(rig.dish("pizza")).price, "ask us");
        QCOMPARE(rig.offers.forCard(rig.dish("pizza")).price, "");
    }

    void textsAreTrimmed()
    {
        const Rig rig(VENUE);
        // The venue's settings cut names at "/", so "Tea/small" becomes "Tea". Of the line breaks
        // in the description the leading two go and the inner one stays.
        const DishOffer offer = rig.offers.forRow(rig.dish("tea"));
        QCOMPARE(offer.title, "Tea");
        QCOMPARE(offer.description, "Hot\nand strong");
    }

    void theAddButtonChoosesItsCommand()
    {
        Rig rig(VENUE);
        QStringList sent;
        connect(&rig.dispatcher, &MainEventDispatcher::command, this,
                [&sent](const MainEvent &event) { sent.append(event.operation); });
        for (const char *id : {"plain", "steak", "lone", "tea"}) {
            rig.offers.addFromRow(rig.dish(id));
            rig.offers.addFromCard(rig.dish(id));
        }
        // The commands come in pairs, row before card, for each dish in turn. "lone" is the one
        // where they differ: its row opens the card, and the card, having no variants to offer,
        // adds the dish.
        QCOMPARE(sent.join(' '), "PLUS PLUS SET_MODIFIERS SET_MODIFIERS SHOW PLUS SHOW SHOW");
    }

    void topRow_data()
    {
        QTest::addColumn<int>("focused");
        QTest::addColumn<double>("rowsOnPage");
        QTest::addColumn<int>("top");
        QTest::newRow("on the first screen") << 4 << 6.0 << 0;
        // Half of the rows in use stay above the focused one: 30 - 8 / 2 = 26, and with seven rows
        // 30 - 3 = 27.
        QTest::newRow("eight rows in use") << 30 << 6.0 << 26;
        QTest::newRow("seven rows in use") << 30 << 5.0 << 27;
        // Close to the end the answer is the last of the sixty rows, 59, and not 56 - 4 = 52.
        QTest::newRow("near the end") << 56 << 6.0 << 59;
        // The page is 240 high and row 2 spans 200 to 300, so it shows in part; the list still
        // stays at its top.
        QTest::newRow("just below a low page") << 2 << 2.4 << 0;
    }

    void topRow()
    {
        QFETCH(int, focused);
        QFETCH(double, rowsOnPage);
        // One dish listed sixty times is enough, since only the number of rows matters here.
        Rig rig(R"({"modules": {"C": {"elements": {"a": {"id": "a"}}, "sections": {"long": {"elementsAsArray": [)"
                + QByteArrayList(60, "\"a\"").join(',') + "]}}}}}");
        MenuListing listing("ROOT_ITEMS", rig.dispatcher, rig.place, rig.texts, rig.offers);
        listing.show("long");
        QTEST(listing.topRowFor(focused, 100, 100 * rowsOnPage), "top");
    }
};

QTEST_GUILESS_MAIN(MenuRowsTest)
#include "MenuRowsTest.moc"
