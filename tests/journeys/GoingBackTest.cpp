/*
 * Drives the app through its back key and its dispatcher and checks which frames are left on
 * screen. A test builds its own Journey, starts it, then acts through guest.back(), through
 * mobileKeyDownHandler() where the return value matters, or through send() with commands written
 * as strings. The page order test is table driven: a row gives the commands and the page names
 * expected on the way home, which currentPage() reads from the frames.
 */
#include "support/ui/Journey.h"

#include "models/Commands.h"

namespace {

/// Commands as "FAMILY OPERATION".
void send(Journey &guest, const QStringList &commands)
{
    // The text before the first blank is the family and the rest is the operation. "ROOT_SIDE
    // HOME" gives "ROOT_SIDE" and "HOME", while "BACK" goes out with an empty operation.
    for (const QString &command : commands) {
        guest.app().dispatcher().dispatch(command.section(' ', 0, 0), command.section(' ', 1));
    }
}

QString currentPage(Journey &guest)
{
    // The first visible frame in the order of pages() wins, so RootBasket is returned as "Basket".
    // The result is empty when none is visible.
    for (const QVariant &page : guest.screens().pages()) {
        if (page.value<Frame *>()->isVisible()) {
            return page.value<Frame *>()->name().remove("Root");
        }
    }
    return {};
}

} // namespace

class GoingBackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBackKeyClosesOneThingAtATime()
    {
        Journey guest;
        guest.start();
        guest.openSection("soups");
        Screens &screens = guest.screens();
        screens.RootSplit.setFrameData("mors");
        screens.RootSelector.setFrameData({1, 3});
        screens.RootSide.show();
        screens.RootPopup.setFrameData({.menu = {{"Ярославль"}}});
        screens.RootAlert.setFrameData({.closing = true, .message = "Вопрос"});
        screens.RootReview.setFrameData("5001");
        guest.waitFor([&screens] { return !screens.RootSide.isSliding(); }, "the side menu");

        // The list is in the expected order of closing. Checking all the remaining frames before a
        // press proves that the press before it closed nothing but its own frame.
        QList<Frame *> open{&screens.RootReview,   &screens.RootAlert, &screens.RootPopup, &screens.RootSide,
                            &screens.RootSelector, &screens.RootSplit, &screens.RootItems};
        while (!open.isEmpty()) {
            QVERIFY(std::ranges::all_of(open, &Frame::isVisible));
            guest.back();
            guest.seeNo(open.takeFirst()->name());
        }
        // Home is left after seven presses, and none of them has raised the warning about leaving.
        QVERIFY(guest.shows("RootPlace"));
        QVERIFY(!guest.shows("RootMessenger"));
    }

    void onlyASecondPressInTimeLeavesTheApp()
    {
        Journey guest;
        guest.start();
        const QString warning = guest.textOf("RootMessenger.text.onBack");
        guest.back();
        guest.see("RootMessenger", warning);
        // Waiting for the warning to go makes the first press expire. The next press is therefore
        // handled as a first one again, and just the press right after it hides the window.
        guest.seeNo("RootMessenger");
        QVERIFY(guest.app().mobileKeyDownHandler());
        guest.back();
        QVERIFY(!guest.window()->isVisible());
    }

    void aBoxThatNeedsAnAnswerStays()
    {
        Journey guest;
        guest.start();
        guest.openSection("soups");
        Screens &screens = guest.screens();
        screens.RootAlert.setFrameData({.closing = false, .message = "Вопрос"});
        // Of two presses in a row the first returns true and the second false, and the box stays
        // through both.
        QVERIFY(guest.app().mobileKeyDownHandler());
        QVERIFY(!guest.app().mobileKeyDownHandler());
        QVERIFY(screens.RootAlert.isVisible());

        // The back key does not close the alert, so it is hidden by hand before the buttons menu
        // gets the same check. That menu stays even with closing set to true.
        screens.RootAlert.setVisible(false);
        screens.RootButtonsMenu.setFrameData({.closing = true});
        QVERIFY(guest.app().mobileKeyDownHandler());
        QVERIFY(!guest.app().mobileKeyDownHandler());
        QVERIFY(screens.RootButtonsMenu.isVisible());
        QVERIFY(screens.RootItems.isVisible());
    }

    void pagesComeBackInOrder_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("wayHome");
        const QString basket = "ROOT_BASKET OPEN";
        const QString checkout = "ROOT_BASKET CHECKOUT";
        const QString sideBasket = "ROOT_SIDE BASKET";
        const QString favorites = "ROOT_SIDE SHOW_MY_FAVORITIES";
        const QString toBasket = "ROOT_BUTTONS_MENU BACK_TO_BASKET";
        QTest::newRow("nothing below home") << QStringList{"BACK", "ROOT_SIDE HOME", "ROOT_SIDE NONSENSE"} << "";
        // The basket already lies below the order page. Opening it again moves it to the top
        // instead of adding a second copy, so the way home is Basket, then Order.
        QTest::newRow("the side menu moves the basket up")
            << QStringList{basket, checkout, sideBasket} << "Basket Order ";
        QTest::newRow("an account page does not pile up")
            << QStringList{favorites, favorites, basket, favorites} << "MyFavorites Basket ";
        QTest::newRow("back to the basket")
            << QStringList{favorites, basket, checkout, toBasket} << "Basket MyFavorites ";
        // The side menu puts the basket above the order page and BACK takes it off. With no basket
        // left below, the last command leads straight home.
        QTest::newRow("back to a basket that is gone")
            << QStringList{basket, checkout, sideBasket, "BACK", toBasket} << "";
        QTest::newRow("home") << QStringList{favorites, basket, checkout, "ROOT_SIDE HOME"} << "";
    }

    void pagesComeBackInOrder()
    {
        QFETCH(QStringList, commands);
        QFETCH(QString, wayHome);
        Journey guest;
        guest.start();
        guest.putInBasket("borscht");
        send(guest, commands);

        QString way;
        // The size check ends the loop if canBack() never turns false. For "Basket Order ", 13
        // characters, a third page is still added, which is enough to fail the comparison.
        while (guest.screens().RootHeader.canBack() && way.size() <= wayHome.size()) {
            way += currentPage(guest) + ' ';
            send(guest, {"BACK"});
        }
        QCOMPARE(way, wayHome);
        QCOMPARE(currentPage(guest), "Place");
    }

    void linesAtZeroOutliveTheBasketOnlyForTheDishPage()
    {
        Journey guest;
        guest.start();
        MainEventDispatcher &dispatcher = guest.app().dispatcher();
        // Both runs share one guest, so their order matters. The line taken down by MINUS is gone
        // after the first run, but stays in the second, where the dish page was opened before the
        // basket.
        const auto emptyLineAndGoBack = [&] {
            guest.putInBasket("borscht");
            send(guest, {"ROOT_BASKET OPEN"});
            dispatcher.dispatch("ROOT_BASKET", "MINUS", BasketEntry{.id = "borscht"});
            send(guest, {"BACK"});
            return guest.stores().basket.length();
        };
        QCOMPARE(emptyLineAndGoBack(), 0);
        dispatcher.dispatch("ROOT_PLACE", "OPEN_ITEM", ListRowObject{"borscht"});
        QCOMPARE(emptyLineAndGoBack(), 1);
    }
};

JOURNEY_MAIN(GoingBackTest)
#include "GoingBackTest.moc"
