/*
 * Drives the app by taps on item paths against a test server and bank, and checks both what the
 * screen shows and what the server has recorded. Each test builds its own Guest and walks it
 * through orderByCard, seeBankForm, pressInBank and resultMenu, or takes getDeclined as a shortcut
 * to a refused payment. Faults hold, refuse or break a chosen answer, so they must be set before
 * the step that causes the request, yet after any earlier request of the same kind that should
 * pass. The functions ending in _data supply the rows that the test of the same name reads with
 * QFETCH.
 */
#include "support/ui/Journey.h"

namespace {

// seeBankForm takes a pixel of exactly this colour as proof that the form is drawn, so it must
// equal the colour of the button on the bank's page.
const QColor PAY_BUTTON("#2f5bea");

using Waiting = RespondObject::Waiting;

// Steps shared by several tests. It adds no state of its own: what sets one test apart lies in the
// server, the stores and the screens. Methods that take a Caller hand it on to each step inside
// them.
struct Guest : Journey {
    // Ends only when the side menu has gone, because a web view that is covered gives way to a
    // still picture and a check made too early would not find it. The code is the item's name in
    // the menu: "APP" taps RootSide/APP.
    void openInfoPage(const QString &code, Caller caller = {})
    {
        tap("RootHeader/options", caller);
        tap("RootSide/COMPANY", caller);
        tap("RootSide/" + code, caller);
        seeNo("RootSide", caller);
    }

    /// Waits until the item is drawn in this colour at the given fractions of its size.
    void seeColor(const QString &path, QPointF fraction, const QColor &color, Caller caller = {})
    {
        // Looks the item up afresh on each call, as it may not exist yet when the wait begins.
        const auto isDrawn = [&] {
            const QQuickItem *item = find(path);
            if (!item) {
                return false;
            }
            // On an item of 400 by 600, the fraction {0.9, 0.9} gives the point 360, 540, which is
            // then moved from the item's coordinates to the window's. Fractions have to stay below
            // 1, since 1 already lies just outside the item.
            const QPointF point = item->mapToScene({item->width() * fraction.x(), item->height() * fraction.y()});
            // The comparison has no tolerance, so choose a point on a plain area, away from text
            // and edges, where smoothing mixes colours.
            return window()->grabWindow().pixelColor(point.toPoint()) == color;
        };
        waitFor(isDrawn, color.name() + " in " + path, caller);
    }

    // Faults meant for the first requests after the order must be set before this call. A test
    // that has something to do between the start and the order calls start and sendByCard itself.
    void orderByCard()
    {
        start();
        sendByCard();
    }

    // Fills the user store directly instead of going through the order form, then dispatches the
    // action. The app must have been started. Nothing here waits for the order to be placed; tests
    // do that by waiting for a request, the bank's form or the result menu.
    void sendByCard()
    {
        putInBasket("borscht", 2);
        User &user = stores().user;
        user.phone = "8 (999) 000-00-01";
        user.name = "Ольга";
        user.deliverySystem = DeliverySystemObject::PickUp;
        // first() needs a list that is not empty, so the venue must have at least one pick-up
        // point loaded by now.
        user.deliveryPoint = stores().place.selfDelivery()->points.first();
        user.deliveryTime = "14:00";
        user.paySystem = PaySystemObject::Card;
        user.showedDiscontCardAlert = true;
        app().dispatcher().dispatch("ROOT_ORDER", "SEND_AN_ORDER");
    }

    // Reads one pixel at 15 percent of the view's width, on the height of the pay button. A view
    // that is present but has not painted the form yet does not pass.
    void seeBankForm(Caller caller = {})
    {
        seeColor("RootPay/web", {0.15, BankSite::payButton.y()}, PAY_BUTTON, caller);
    }

    // The tap goes to a position given in fractions of the web view, as the page's buttons are not
    // items that can be found by path. Hence the wait for the form: a tap made earlier would land
    // on whatever is there at that moment.
    void pressInBank(QPointF button, Caller caller = {})
    {
        seeBankForm(caller);
        tapAt("RootPay/web", button, caller);
    }

    /// The buttons of the result menu, once it shows this message.
    QString resultMenu(const QString &messageKey, Caller caller = {})
    {
        // The message is waited for first, because the filter below asks about each path just
        // once.
        see("RootPay/message", textOf(messageKey), caller);
        // The last two are no buttons. They are listed so that a bank page or wait box left on the
        // screen spoils the result: "close RootBusy" does not equal "close". The result follows
        // the order of this list, not the layout on the screen.
        QStringList shown{"RootPay/repeat", "RootPay/money", "RootPay/cancel",
                          "RootPay/close",  "RootPay/web",   "RootBusy"};
        shown.removeIf([this](const QString &path) { return !shows(path); });
        // With three buttons shown, "RootPay/repeat RootPay/money RootPay/cancel" becomes "repeat
        // money cancel". RootBusy has no such prefix and keeps its name.
        return shown.join(' ').remove("RootPay/");
    }

    // Includes the start of the app, so a test must not start it as well. It uses up the first
    // GetPaymentInfo and GetPaymentForm of the order, which is why tests set their faults for a
    // later one after this call.
    void getDeclined()
    {
        orderByCard();
        pressInBank(BankSite::declineButton);
        QCOMPARE(resultMenu("RootButtonsMenu.text.couldntPay"), "repeat money cancel");
    }

    // A copy as of now, so ask again after each step that may change the order. With no order
    // placed, value(0) gives a default Order instead of reading past the end.
    Order order() { return server.orders().placed().value(0); }

    /// On the sign-in screen, which shows, as a number that is new to the server and is welcomed.
    void signInAs(const QString &phone, Caller caller = {})
    {
        askForCode(phone, caller);
        // Reads back the last code that the server sent, so it has to follow the request for one.
        fill("RootAuth/pin", server.auth().lastSmsCode(), caller);
        tap("RootAuth/send", caller);
        seeNo("RootAuth", caller);
        // A closed sign-in screen does not prove by itself that the store holds the new sign-in,
        // so that is waited for too.
        waitFor([this] { return stores().user.isAuthorized(); }, "the sign-in", caller);
        // Closes the welcome, which would otherwise still be up at the caller's next step.
        tap("RootAlert/button1", caller);
    }
};

/// A number other than the regular guest's, who signs in first.
constexpr auto OTHER_PHONE = "9990000022";

} // namespace

/// The two pages with a real web view.
class WebPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void infoPageGivesWayToItsPictureUnderTheSideMenu()
    {
        // Must stay equal to the background in the page's markup below, as the checks look for
        // exactly this colour.
        const QColor ground("#c8e6c9");
        Guest guest;
        guest.server.venue().setValue({"translates", "ru_RU", "about_app"},
                                      "<body style='background: #c8e6c9'><h1>О приложении</h1></body>");
        guest.start();
        guest.openInfoPage("APP");
        guest.seeColor("RootApp/web", {0.9, 0.9}, ground);

        guest.tap("RootHeader/options");
        guest.see("RootApp/still");
        guest.seeNo("RootApp/web");
        guest.screenshot("web-page-covered");
        // Makes the menu all but transparent without closing it, so it still counts as covering
        // the page while the pixel read is that of the picture beneath. At 0.001 even a full
        // difference of 255 levels shifts a channel by about 0.26, which is lost in rounding.
        guest.find("RootSide")->setOpacity(0.001);
        guest.seeColor("RootApp/still", {0.9, 0.9}, ground);
        guest.find("RootSide")->setOpacity(1);

        // The view is back only when the last overlay has gone.
        guest.screens().RootBusy.setFrameData({});
        // Takes away the side menu but leaves the wait box, so one of two overlays remains and the
        // still picture has to stay.
        guest.back();
        guest.seeNo("RootSide");
        QVERIFY(guest.shows("RootApp/still") && !guest.shows("RootApp/web"));
        guest.tap("RootBusy/cancel");
        guest.seeColor("RootApp/web", {0.9, 0.9}, ground);
        QVERIFY(!guest.shows("RootApp/still"));

        guest.openInfoPage("ALFA_RETURN");
        // Looks close to the left edge, at 1 percent of the width, where the page's own background
        // shows.
        guest.seeColor("RootApp/web", {0.01, 0.9}, QColor("#f3f5f9"));
        QCOMPARE(guest.server.last(Request::bankPage).url.path(), "/pages/refund");
        guest.screenshot("web-page");
        // The second info page was opened from the first, so Back has to return to that one, told
        // by its colour.
        guest.tap("RootHeader/back");
        guest.seeColor("RootApp/web", {0.9, 0.9}, ground);
    }

    // Gives the venue's setting for a page the address of a folder on the device. The screen opens
    // all the same, but its stage must stay empty, that is, the address is not loaded.
    void infoPageShowsNoFileOfTheDevice()
    {
        Guest guest;
        guest.server.setVenueSetting("PAGE_LANG_ALFA_PAY", QUrl::fromLocalFile(guest.cacheFolder()).toString());
        guest.start();
        guest.openInfoPage("ALFA_PAY");
        guest.see("RootApp");
        QVERIFY(guest.screens().RootApp.stage()->isEmpty());
    }

    void cardPaid()
    {
        Guest guest;
        // Keeps the form loading for as long as the checks need. Without the hold the wait box
        // could come and go between two looks.
        guest.server.faults().once(Request::bankPage, Fault::hold());
        guest.orderByCard();
        guest.awaitRequest(Request::bankPage);
        guest.see("RootBusy/message", guest.textOf("RootBusy.label.text.LoadingPage"));
        QVERIFY(!guest.shows("RootPay/web"));
        guest.server.faults().release();
        guest.seeBankForm();
        guest.screenshot("pay-form");

        // Set only now, and before the button is pressed, so that the bank's answer to the payment
        // stays out while the still picture is checked.
        guest.server.faults().once(Request::bankResult, Fault::hold());
        guest.pressInBank(BankSite::payButton);
        guest.awaitRequest(Request::bankResult);
        guest.see("RootPay/still");
        guest.screenshot("pay-loading");
        guest.server.faults().release();
        QCOMPARE(guest.resultMenu("RootPay.text.orderSent"), "close");
        QCOMPARE(guest.order().payment, Order::Payment::Paid);
        guest.screenshot("pay-paid");

        // Covers and uncovers the page once the result is known. The bank's page must not return
        // with the menu's closing; if it did, the result would read "close web".
        guest.tap("RootHeader/options");
        guest.back();
        guest.seeNo("RootSide");
        QCOMPARE(guest.resultMenu("RootPay.text.orderSent"), "close");
        guest.tap("RootPay/close");
        guest.see("RootPlace");
    }

    void declinedThenPaid()
    {
        Guest guest;
        // The setting holds a translation key, not the text itself. The key leads to the text set
        // on the next line, which then replaces the usual message that cardPaid expects.
        guest.server.setVenueSetting("LANG_TEXT_ORDER_COMPLETE", "thanks");
        guest.server.venue().setValue({"translates", "ru_RU", "thanks"}, "Спасибо, уже готовим!");
        guest.getDeclined();
        guest.screenshot("pay-declined");
        guest.tap("RootPay/repeat");
        guest.pressInBank(BankSite::payButton);
        QCOMPARE(guest.resultMenu("thanks"), "close");
        // The new try pays for the order already placed; a second CreateOrder would mean a second
        // order.
        QCOMPARE(guest.server.count("CreateOrder"), 1);

        // A paid order is left without the question whether to cancel it.
        guest.back();
        guest.see("RootPlace");
    }

    void declinedThenCash()
    {
        Guest guest;
        guest.getDeclined();
        guest.tap("RootPay/money");
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
        // The payment page has to be gone by the time the alert shows, not only after its button
        // is tapped.
        QVERIFY(!guest.shows("RootPay"));
        guest.tap("RootAlert/button1");
        guest.see("RootPlace");
        QCOMPARE(guest.order().payment, Order::Payment::Cash);
    }

    void backAfterChangeToCashPromisesNoCancellation()
    {
        Guest guest;
        guest.getDeclined();
        guest.tap("RootPay/money");
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
        // Here Back closes the alert in place of its button, and the second Back must then reach
        // the start page although the order was once declined.
        guest.back();
        guest.seeNo("RootAlert");
        guest.back();
        guest.see("RootPlace");
    }

    void aFailedChangeToCashLeavesAWayOn()
    {
        Guest guest;
        guest.getDeclined();
        // Every answer is spoilt, not just one, because the guest tries twice: from the payment
        // page and again from the menu that reports the error.
        guest.server.faults().always("ChangePaySystem", Fault::garble());
        guest.tap("RootPay/money");
        guest.see("RootButtonsMenu/message", guest.textOf("RootButtonsMenu.text.payChangeError"));
        guest.tap("RootButtonsMenu/PAY_BY_MONEY");
        // Two requests are the tap on the payment page and the one on PAY_BY_MONEY, so the second
        // try really went out before the menu is closed.
        guest.awaitRequest("ChangePaySystem", 2);
        guest.tap("RootButtonsMenu/CLOSE");
        guest.see("RootPlace");
        // Leaving this way must also unload the bank's page.
        QVERIFY(guest.screens().RootPay.stage()->isEmpty());
    }

    void theResultMenuComesBackWhenNothingElseLeadsOn_data()
    {
        // The step is the name of the button under RootPay that is tapped, and it ends the
        // screenshot's name too.
        QTest::addColumn<QString>("step");
        QTest::newRow("the wait for a new form cancelled") << "repeat";
        QTest::newRow("a refused change to cash closed") << "money";
        QTest::newRow("cancel with no order held") << "cancel";
    }

    // Each row takes a button of the result menu and then breaks off what it started. The same
    // message and all three buttons must be there again, or the guest would be stuck on an empty
    // page.
    void theResultMenuComesBackWhenNothingElseLeadsOn()
    {
        QFETCH(QString, step);
        Guest guest;
        guest.getDeclined();
        if (step == u"repeat") {
            guest.server.faults().once("GetPaymentForm", Fault::hold());
            guest.tap("RootPay/repeat");
            guest.awaitRequest("GetPaymentForm");
            guest.tap("RootBusy/cancel");
        } else if (step == u"money") {
            guest.server.faults().once("ChangePaySystem", Fault::refuse("ps_301"));
            guest.tap("RootPay/money");
            guest.see("RootButtonsMenu/message", guest.textOf("RootButtonsMenu.text.payChangeError"));
            guest.tap("RootButtonsMenu/CLOSE");
        } else {
            guest.stores().order.cancel(); // It keeps its number.
            guest.tap("RootPay/cancel");
        }
        QCOMPARE(guest.resultMenu("RootButtonsMenu.text.couldntPay"), "repeat money cancel");
        guest.screenshot("pay-menu-again-" + step);

        // With no order held there is nothing left to pay, so this row ends here and the new try
        // below is for the other two.
        if (step == u"cancel") {
            // Nor is the guest asked on the way home whether to cancel it.
            guest.back();
            guest.see("RootPlace");
            QVERIFY(!guest.shows("RootAlert"));
            QCOMPARE(guest.server.count("DiscardOrder"), 0);
            return;
        }
        // Matters for the row "repeat", where the form whose wait was cancelled is still held.
        // Letting it out must not keep the next try from reaching the bank's form.
        guest.server.faults().release();
        guest.tap("RootPay/repeat");
        guest.seeBankForm();
    }

    void aCancelledOrderStaysCancelled_data()
    {
        // The method whose answer is held while the guest cancels.
        QTest::addColumn<QString>("method");
        QTest::newRow("its state after the bank's refusal") << "GetPaymentInfo";
        QTest::newRow("a new form") << "GetPaymentForm";
    }

    /// The guest cancels the order while an answer about its payment is still to come.
    void aCancelledOrderStaysCancelled()
    {
        QFETCH(QString, method);
        Guest guest;
        if (method == u"GetPaymentInfo") {
            guest.orderByCard();
            guest.seeBankForm();
            // Set after the form is up, because the payment state is also asked for right after
            // the order, and a fault set for one request would be spent on that.
            guest.server.faults().once(method, Fault::hold());
            guest.pressInBank(BankSite::declineButton);
        } else {
            guest.getDeclined();
            // The first form has already been fetched inside getDeclined, so this catches the one
            // for the new try.
            guest.server.faults().once(method, Fault::hold());
            guest.tap("RootPay/repeat");
        }
        // Makes sure that the answer is really on hold before the guest cancels; otherwise it
        // might have arrived first and the test would prove nothing.
        guest.waitFor([&] { return guest.server.faults().heldCount(method) == 1; }, "the held answer");
        guest.back();
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.clearOrder"));
        guest.tap("RootAlert/button1");
        guest.see("RootPlace");
        guest.seeNo("RootBusy");
        guest.awaitAnswer("DiscardOrder");
        QCOMPARE(guest.order().status, Order::Status::Cancelled);

        // Counted before the late answer is let out, so that a form requested because of it would
        // show up as one more.
        const int forms = guest.server.count("GetPaymentForm");
        // That something does not happen cannot be waited for. A further request is sent instead,
        // and once it is answered the late answer has been dealt with, so the checks for absence
        // below mean something.
        guest.server.faults().release();
        guest.app().services().requests.saveUserToken(); // Its answer comes after the held one.
        guest.awaitAnswer("saveUserToken");
        QVERIFY(!guest.screens().RootPay.isVisible());
        QVERIFY(!guest.shows("RootButtonsMenu") && !guest.shows("RootAlert") && !guest.shows("RootBusy"));
        QCOMPARE(guest.server.count("GetPaymentForm"), forms);
        QCOMPARE(guest.server.count("ChangePaySystem"), 0);
        guest.see("RootPlace");
    }

    void noCancellingWhileAChangeToCashIsOut_data()
    {
        // Chooses which of two ways home the guest tries.
        QTest::addColumn<bool>("bySideMenu");
        QTest::newRow("Back") << false;
        QTest::newRow("the side menu's home") << true;
    }

    /// The venue might take both and then answer the change, so the change is waited for.
    void noCancellingWhileAChangeToCashIsOut()
    {
        QFETCH(bool, bySideMenu);
        Guest guest;
        guest.getDeclined();
        guest.server.faults().once("ChangePaySystem", Fault::hold());
        guest.tap("RootPay/money");
        guest.awaitRequest("ChangePaySystem");
        // Removes the wait box only; the change itself is still out, and the server still holds
        // its answer.
        guest.tap("RootBusy/cancel");
        if (bySideMenu) {
            guest.tap("RootHeader/options");
            guest.tap("RootSide/HOME");
        } else {
            guest.back();
        }
        // The attempt to leave brings the wait box back in place of the question whether to cancel
        // the order.
        guest.see("RootBusy/message", guest.textOf("RootBusy.label.text.PaySystemChange"));
        QVERIFY(!guest.shows("RootAlert"));
        guest.screenshot("pay-change-waited-for");

        guest.server.faults().release();
        // The guest does nothing more: the answer alone leads on to the alert, with the order
        // alive and payable in cash.
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
        QCOMPARE(guest.order().status, Order::Status::InProgress);
        QCOMPARE(guest.order().payment, Order::Payment::Cash);
        QCOMPARE(guest.server.count("DiscardOrder"), 0);
    }

    void theQuestionWhetherToCancelShowsAboveTheWaitBox_data()
    {
        // True taps the question's first button, which cancels the order, and false the second,
        // which keeps it.
        QTest::addColumn<bool>("cancels");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    /// Back goes on under the wait box, and the question that it asks must take the guest's taps.
    void theQuestionWhetherToCancelShowsAboveTheWaitBox()
    {
        QFETCH(bool, cancels);
        Guest guest;
        guest.getDeclined();
        guest.server.faults().once("GetPaymentForm", Fault::hold());
        guest.tap("RootPay/repeat");
        guest.awaitRequest("GetPaymentForm");
        guest.see("RootBusy/message", guest.textOf("RootBusy.label.text.GetPaymentForm"));
        guest.back();
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.clearOrder"));
        // Both are up at once, and the taps below reach the question's buttons only if it lies on
        // top.
        QVERIFY(guest.shows("RootBusy"));
        guest.screenshot("pay-question-over-wait-box");

        if (cancels) {
            guest.tap("RootAlert/button1");
            guest.see("RootPlace");
            guest.awaitRequest("DiscardOrder");
            QCOMPARE(guest.order().status, Order::Status::Cancelled);
        } else {
            guest.tap("RootAlert/button2");
            guest.seeNo("RootAlert");
            // Saying no must not end the wait: the same message is still there, and the held form
            // opens as soon as it is let out.
            guest.see("RootBusy/message", guest.textOf("RootBusy.label.text.GetPaymentForm"));
            guest.server.faults().release();
            guest.seeBankForm();
            QCOMPARE(guest.server.count("DiscardOrder"), 0);
        }
    }

    void thePageSaysWhatWaitsForTheConnection_data()
    {
        QTest::addColumn<QString>("step");
        // The method also ends the key of the text on the page: GetPaymentForm gives
        // RootPay.text.afterConnect.GetPaymentForm.
        QTest::addColumn<QString>("method");
        QTest::newRow("a new form") << "repeat"
                                    << "GetPaymentForm";
        QTest::newRow("a change to cash") << "money"
                                          << "ChangePaySystem";
    }

    /// A request held for the connection has no wait box, and nothing else of the page leads on meanwhile.
    void thePageSaysWhatWaitsForTheConnection()
    {
        QFETCH(QString, step);
        QFETCH(QString, method);
        Guest guest;
        guest.getDeclined();
        guest.goOffline();
        // Being offline brings up this message, which is closed to get at the buttons of the
        // payment page.
        guest.tap("RootMessenger/close");
        guest.tap("RootPay/" + step);
        // Exactly one request may be waiting; a second would mean that the tap had sent something
        // twice or that another request had joined it.
        guest.waitFor([&] { return guest.app().services().registry.waiting(Waiting::ForInternet).size() == 1; },
                      method + " to wait for the connection");
        guest.see("RootPay/offline", guest.textOf("RootPay.text.afterConnect." + method));
        QVERIFY(!guest.shows("RootBusy") && !guest.shows("RootPay/message") && !guest.shows("RootPay/web"));
        guest.screenshot("pay-offline-" + step);

        // No tap follows, so the waiting request has to go out by itself once the connection is
        // back.
        guest.goOnline();
        if (step == u"repeat") {
            guest.seeBankForm();
            QVERIFY(!guest.shows("RootPay/offline"));
        } else {
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
            QCOMPARE(guest.order().payment, Order::Payment::Cash);
        }
    }

    /// The bank's page stays in reach while the venue's server does not.
    void theBanksFailurePageGivesWayToWhatWaitsForTheConnection()
    {
        Guest guest;
        guest.orderByCard();
        guest.seeBankForm();
        // The loss of this request is itself held back until release(), which leaves time to take
        // the connection down first.
        guest.server.faults().once("GetPaymentInfo", Fault::drop().held());
        guest.pressInBank(BankSite::declineButton);
        // The first request came right after the order, the second after the bank's refusal.
        guest.awaitRequest("GetPaymentInfo", 2);
        guest.see("RootPay/web");
        // Only the probe fails, which is enough for the app to regard the connection as down once
        // it checks again.
        guest.server.faults().always(Request::probe, Fault::httpStatus(503));
        guest.app().onNetworkChange();
        // Has to come before the release: the request must be lost while the app already knows
        // that it is offline, so that it is kept for later.
        guest.awaitConnection(Connectivity::Status::Down);
        guest.server.faults().release();
        guest.waitFor([&] { return guest.app().services().registry.waiting(Waiting::ForInternet).size() == 1; },
                      "the payment state to wait for the connection");
        guest.see("RootPay/offline", guest.textOf("RootPay.text.afterConnect.GetPaymentInfo"));
        QVERIFY(!guest.shows("RootPay/web") && !guest.shows("RootPay/message") && !guest.shows("RootBusy"));
        guest.screenshot("pay-failure-offline");

        // Once the payment state has gone out again, the bank's page is back until the answer comes.
        guest.server.faults().once("GetPaymentInfo", Fault::hold());
        guest.server.faults().clear(Request::probe);
        guest.app().onNetworkChange();
        // The third is the lost request sent again, with no tap by the guest.
        guest.awaitRequest("GetPaymentInfo", 3);
        guest.see("RootPay/web");
        QVERIFY(!guest.shows("RootPay/offline"));
        guest.server.faults().release();
        QCOMPARE(guest.resultMenu("RootButtonsMenu.text.couldntPay"), "repeat money cancel");
    }

    void anOrderOutOfTheGuestsHandsCanBeClosed()
    {
        Guest guest;
        guest.orderByCard();
        guest.seeBankForm();
        // With all three permissions off, the menu has only its close button left.
        const QJsonObject settled{
            {"status", 3}, {"can_pay", false}, {"can_cancel", false}, {"can_change_paysystem", false}};
        guest.server.faults().once("GetPaymentInfo", Fault::succeed("ps_alfabank_100", settled));
        guest.pressInBank(BankSite::declineButton);
        QCOMPARE(guest.resultMenu("RootButtonsMenu.text.couldntPay"), "close");
        guest.screenshot("pay-nothing-left");
        guest.tap("RootPay/close");
        guest.see("RootPlace");
        // Closing also lets go of the order in the store, so that it does not hold up the guest's
        // next one.
        QVERIFY(guest.stores().order.data.orderId.isEmpty());
    }

    void aPlacedOrderKeepsAWayOnWhenItsWaitIsCancelled_data()
    {
        QTest::addColumn<QString>("method");
        // When true, a further try whose answer is lost comes before the one that succeeds.
        QTest::addColumn<bool>("newTryLost");
        QTest::newRow("its state") << "GetPaymentInfo" << false;
        QTest::newRow("its form") << "GetPaymentForm" << false;
        QTest::newRow("its state, then a new try that is lost") << "GetPaymentInfo" << true;
    }

    /// Right after the order, before the bank's page has come up.
    void aPlacedOrderKeepsAWayOnWhenItsWaitIsCancelled()
    {
        QFETCH(QString, method);
        QFETCH(bool, newTryLost);
        Guest guest;
        // Set before the order is sent, as the very first request of this kind is the one to hold.
        guest.server.faults().once(method, Fault::hold());
        guest.orderByCard();
        guest.awaitRequest(method);
        guest.see("RootBusy/message", guest.textOf("RootBusy.label.text." + method));
        guest.tap("RootBusy/cancel");
        QCOMPARE(guest.resultMenu("RootPay.text.payFailed"), "repeat money cancel");
        guest.screenshot("pay-wait-cancelled");

        // The question was dropped, so its late answer changes nothing.
        guest.server.faults().release();
        guest.app().services().requests.saveUserToken(); // Its answer comes after the held one.
        guest.awaitAnswer("saveUserToken");
        QCOMPARE(guest.resultMenu("RootPay.text.payFailed"), "repeat money cancel");
        // A late payment state must not go on to fetch a form, hence 0. In the other row the 1 is
        // the held request itself.
        QCOMPARE(guest.server.count("GetPaymentForm"), method == u"GetPaymentForm" ? 1 : 0);
        QVERIFY(guest.stores().order.isHeld());

        if (newTryLost) {
            guest.server.faults().once("GetPaymentForm", Fault::drop());
            guest.tap("RootPay/repeat");
            guest.awaitRequest("GetPaymentForm");
            guest.awaitAnswer("GetPaymentForm");
            // A lost try ends on the same menu as a cancelled wait, so the guest can simply try
            // again.
            QCOMPARE(guest.resultMenu("RootPay.text.payFailed"), "repeat money cancel");
        }
        // The faults were set for one request each and are spent, so this try goes through.
        guest.tap("RootPay/repeat");
        guest.seeBankForm();
        guest.pressInBank(BankSite::payButton);
        QCOMPARE(guest.resultMenu("RootPay.text.orderSent"), "close");
        QCOMPARE(guest.order().payment, Order::Payment::Paid);
    }

    void aPaidOrderIsToldPaidWhateverFormItsStateTakes_data()
    {
        QTest::addColumn<QJsonObject>("state");
        // Gives all three permissions the same value beside the same status, so the rows differ
        // only in how the permissions are written.
        const auto paid = [](const QJsonValue &can) {
            return QJsonObject{{"status", "0"}, {"can_pay", can}, {"can_cancel", can}, {"can_change_paysystem", can}};
        };
        QTest::newRow("no as \"0\"") << paid("0");
        QTest::newRow("no as \"false\"") << paid("false");
        // Here every permission is "1", and the order must still be told paid: the status
        // outweighs the permissions.
        QTest::newRow("a bank that offers to pay all the same") << paid("1");
    }

    /// The first state, right after the order, decides whether the bank's page opens.
    void aPaidOrderIsToldPaidWhateverFormItsStateTakes()
    {
        QFETCH(QJsonObject, state);
        Guest guest;
        guest.server.faults().once("GetPaymentInfo", Fault::succeed("ps_alfabank_100", state));
        guest.orderByCard();
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.alreadyPayed"));
        // The answer to the first question settles it, so no form may even be asked for.
        QCOMPARE(guest.server.count("GetPaymentForm"), 0);
        guest.tap("RootAlert/button1");
        guest.see("RootPlace");
        QVERIFY(!guest.screens().RootPay.isVisible());
    }

    void aDeclineOffersOnlyWhatTheBankAllows_data()
    {
        QTest::addColumn<QJsonObject>("state");
        QTest::addColumn<QString>("menu");
        // The permissions vary in type as well as in value. In the row "cash", "false" and the
        // empty string both count as no and "true" as yes, which leaves "money"; in the row
        // "cancelling", the numbers 0 and 1 have to work like the strings.
        const auto declined = [](const QJsonValue &pay, const QJsonValue &cancel, const QJsonValue &change) {
            return QJsonObject{
                {"status", "2"}, {"can_pay", pay}, {"can_cancel", cancel}, {"can_change_paysystem", change}};
        };
        QTest::newRow("a new try") << declined("1", "0", "false") << "repeat";
        QTest::newRow("cash") << declined("false", "", "true") << "money";
        QTest::newRow("cancelling") << declined(0, 1, "0") << "cancel";
        QTest::newRow("nothing") << declined("0", "false", "0") << "close";
    }

    void aDeclineOffersOnlyWhatTheBankAllows()
    {
        QFETCH(QJsonObject, state);
        QFETCH(QString, menu);
        Guest guest;
        guest.orderByCard();
        guest.seeBankForm();
        // Follows the bank's form, since the state asked for right after the order has to be the
        // usual one for the form to open at all.
        guest.server.faults().once("GetPaymentInfo", Fault::succeed("ps_alfabank_100", state));
        guest.pressInBank(BankSite::declineButton);
        QCOMPARE(guest.resultMenu("RootButtonsMenu.text.couldntPay"), menu);
    }

    void whatFollowsAnOrderIsSignedByTheSignInThatSentIt_data()
    {
        // An empty path means that the guest who ordered stays signed in throughout.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("step");
        QTest::newRow("its own sign-in standing") << ""
                                                  << "money";
        QTest::newRow("another signed in before the order's answer") << "late answer"
                                                                     << "money";
        QTest::newRow("another signed in on the payment page, then cash") << "renewal refused"
                                                                          << "money";
        QTest::newRow("another signed in on the payment page, then cancelled") << "renewal refused"
                                                                               << "cancel";
    }

    /// The regular guest sends a card order signed in; another number may sign in before the payment is done.
    void whatFollowsAnOrderIsSignedByTheSignInThatSentIt()
    {
        QFETCH(QString, path);
        QFETCH(QString, step);
        Guest guest;
        guest.start();
        guest.signIn();
        // Kept before the order goes out, because a later sign-in puts another token in the store.
        const QString sentWith = guest.stores().user.authToken;
        if (path == u"late answer") {
            guest.server.faults().once("CreateOrder", Fault::hold());
            guest.sendByCard();
            guest.awaitRequest("CreateOrder");
            // Frees the screen while the order's answer is still held, so the guest can sign out
            // and the other number can sign in.
            guest.tap("RootBusy/cancel");
            guest.signOut();
            guest.openSignIn();
            guest.signInAs(OTHER_PHONE);
            // The order is answered only now, with the other number signed in, and must still lead
            // to the bank's form.
            guest.server.faults().release();
        } else {
            guest.sendByCard();
        }
        guest.seeBankForm();
        if (path == u"renewal refused") {
            // The sign-in screen opens over the payment page, and the other number signs in there.
            guest.server.faults().once("GetPaymentInfo", Fault::refuse("s152"));
            // The renewal of the token has to fail as well, or the app could repeat the refused
            // request without opening the sign-in screen.
            guest.server.faults().once("RefreshToken", Fault::refuse("cas401"));
            guest.pressInBank(BankSite::declineButton);
            guest.see("RootAuth");
            guest.signInAs(OTHER_PHONE);
        } else {
            guest.pressInBank(BankSite::declineButton);
        }
        // Whoever is signed in by now, the payment state has been learned and the full menu is
        // there.
        QCOMPARE(guest.resultMenu("RootButtonsMenu.text.couldntPay"), "repeat money cancel");
        if (step == u"money") {
            guest.tap("RootPay/money");
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.paySystem.change"));
            QCOMPARE(guest.order().payment, Order::Payment::Cash);
        } else {
            guest.tap("RootPay/cancel");
            guest.see("RootPlace");
            guest.awaitAnswer("DiscardOrder");
            QCOMPARE(guest.order().status, Order::Status::Cancelled);
        }

        // Signed by the order's own sign-in while it stood, and by no other once it had ended.
        for (const char *method : {"GetPaymentInfo", "GetPaymentForm", "ChangePaySystem", "DiscardOrder"}) {
            for (const Request &request : guest.server.requests(method)) {
                const QString token = request.data["token"].toString();
                // The flag and the token must agree: a signed request carries a token and an
                // unsigned one carries none. A missing token reads as an empty string here.
                QCOMPARE(request.data["isSigned"].toBool(), !token.isEmpty());
                QVERIFY2(token.isEmpty() || token == sentWith, method);
            }
        }
        const QList<Request> decided = guest.server.requests(step == u"money" ? "ChangePaySystem" : "DiscardOrder");
        QCOMPARE(decided.size(), 1);
        // With the first sign-in still standing, the deciding request carries its token. In the
        // other rows it has to go out with none, not with the newcomer's.
        QCOMPARE(decided.first().data["token"].toString(), path.isEmpty() ? sentWith : QString());
    }

    void declinedThenCancelled()
    {
        Guest guest;
        guest.getDeclined();
        guest.tap("RootPay/cancel");
        guest.see("RootPlace");
        // The start page shows without waiting for the server, so the request is awaited before
        // the order's status is read.
        guest.awaitRequest("DiscardOrder");
        QCOMPARE(guest.order().status, Order::Status::Cancelled);
    }

    void formThatFailsToLoad()
    {
        Guest guest;
        // Only the first load fails, so the new try below gets the real form. The message differs
        // from the one after a refusal, because no payment was made.
        guest.server.faults().once(Request::bankPage, Fault::httpStatus(502));
        guest.orderByCard();
        QCOMPARE(guest.resultMenu("RootPay.text.payFailed"), "repeat money cancel");
        guest.tap("RootPay/repeat");
        guest.seeBankForm();
    }

    void paidOrderWhoseSuccessPageFailsToLoad()
    {
        Guest guest;
        // The bank takes the payment, but its result page breaks off each time. The failed load
        // must not pass for a failed payment: the guest is told that the order is paid and may
        // only close.
        guest.server.faults().always(Request::bankResult, Fault::hangUp());
        guest.orderByCard();
        guest.pressInBank(BankSite::payButton);
        QCOMPARE(guest.resultMenu("RootAlert.text.alreadyPayed"), "close");
        guest.back();
        guest.see("RootPlace");
        QCOMPARE(guest.server.count("DiscardOrder"), 0);
    }

    void loadThatAnotherReplacedIsNoFailure()
    {
        Guest guest;
        guest.orderByCard();
        guest.seeBankForm();

        // A phone's view reports such a load as failed; the desktop's cannot be made to.
        WebStage *stage = guest.screens().RootPay.stage();
        const QUrl first("https://bank.example.org/first");
        const QUrl second("https://bank.example.org/second");
        stage->reportStart(first);
        stage->reportStart(second);
        // The second load has already begun, so the failure of the first is out of date and the
        // wait goes on.
        stage->reportFailure(first);
        QVERIFY(guest.shows("RootBusy") && !guest.shows("RootPay/message"));
        // This is the load that counts, so its failure ends the wait and brings up the menu.
        stage->reportFailure(second);
        QCOMPARE(guest.resultMenu("RootPay.text.payFailed"), "repeat money cancel");
    }

    void paymentPageCoveredAndPassedOnTheWayHome()
    {
        Guest guest;
        guest.orderByCard();
        guest.seeBankForm();
        // Opens the review screen over the payment page without any tap, at a moment the guest did
        // not choose.
        Q_EMIT guest.platform.push.notificationReceived({{"params", "review_5001"}});
        guest.see("RootReview/send");
        guest.see("RootPay/still");
        guest.seeNo("RootPay/web");
        guest.screenshot("pay-review");
        guest.tap("RootReview/cancel");
        guest.seeNo("RootReview");
        guest.seeBankForm();

        guest.tap("RootHeader/options");
        guest.see("RootPay/still");
        guest.screenshot("pay-covered");
        // The tap must not open the basket: the menu goes, and the guest is back on the bank's
        // form.
        guest.tap("RootSide/BASKET"); // Disabled here.
        guest.seeNo("RootSide");
        guest.seeBankForm();

        guest.openInfoPage("APP");
        guest.see("RootApp/web");
        // Under another page the payment's web view is given up, not merely covered as it was by
        // the review and the menu.
        QVERIFY(!guest.screens().RootPay.stage()->isLive());
        guest.tap("RootHeader/back");
        guest.seeBankForm();
        // One load for the order and one for the return from the info page. The covers before that
        // cost none, as the view was kept.
        QCOMPARE(guest.server.count(Request::bankPage), 2);

        guest.openInfoPage("APP");
        guest.tap("RootHeader/options");
        // Going home from the info page passes over the payment page beneath it, which must
        // neither start loading again nor leave a wait box or a loaded page behind.
        guest.tap("RootSide/HOME");
        guest.seeNo("RootSide");
        guest.see("RootPlace");
        QVERIFY(!guest.shows("RootBusy"));
        QVERIFY(guest.screens().RootPay.stage()->isEmpty());
    }
};

// The include that follows is needed because a class with Q_OBJECT is declared in a .cpp file, so
// the code that moc generates for it has to be compiled in here.
JOURNEY_MAIN(WebPagesTest)
#include "WebPagesTest.moc"
