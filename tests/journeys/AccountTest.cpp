/*
 * Plays a guest's dealings with an account from start to end against a fake server: signing in and
 * out, past orders, saved addresses and reviews. Guest adds shortcuts for the side menu and the
 * server's account to Journey. A test usually prepares the account, starts the app, signs in and
 * opens a page, then compares the screen with the app's stores and with what the server holds.
 * Faults set on the server refuse, lose, garble or hold single answers, and tables of Step
 * functions supply the part in which the cases differ.
 */
#include "support/ui/Journey.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSet>

namespace {

using Status = Connectivity::Status;

class Guest : public Journey
{
public:
    Guest()
    {
        // The server reads the same fake clock as the app, at the moment it is asked, so the dates
        // of its orders agree with the app's however the test moves the time.
        server.orders().setClock([this] { return platform.clock.time.toUTC(); });
    }

    /// Taps an entry of the side menu's account group.
    void openCabinet(const QString &entry, Caller caller = {})
    {
        tap("RootHeader/options", caller);
        // The group may already be unfolded, in which case the entry shows at once and the group
        // must be left alone.
        if (see("RootSide/CABINET", caller) && !shows("RootSide/" + entry)) {
            tap("RootSide/CABINET", caller);
        }
        tap("RootSide/" + entry, caller);
        // Waiting for the menu to go keeps the next tap from landing on it.
        seeNo("RootSide/CABINET", caller);
    }

    // A reference into the server, so a test can fill the account before signing in and later read
    // from it what the app's requests have changed.
    Account &account() { return server.accounts().account(Account::regularPhone); }

    // Confirms the question as well but does not wait for the outcome, so that a test can step in
    // while the removal is still under way.
    void removeAddress(int row, Caller caller = {})
    {
        tap(QString("RootMyAddresses/address:%1/remove").arg(row), caller);
        tap("RootAlert/button1", caller);
    }

    // Tests rely on this order: the first address is the one with an area and a flat, and "Лесная"
    // is the second. The checkout test also needs the third, which the form's list leaves out.
    void saveAddresses()
    {
        account().addresses = {
            {{"city", "Ярославль"},
             {"area", "Ленинский"},
             {"street", "проспект Ленина"},
             {"house", "9"},
             {"flat", "4"}},
            {{"city", "Тутаев"}, {"street", "Лесная"}, {"house", "1"}},
            {{"city", "Углич"}, {"street", "Спасская"}, {"house", "2"}},
        };
    }
};

/// A step that differs between the cases of a table.
using Step = std::function<void(Guest &)>;

} // namespace

class AccountTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signsInAndStaysSignedIn()
    {
        Guest guest;
        guest.start();
        guest.openSignIn();
        guest.fill("RootAuth/phone", "999000");
        guest.tap("RootAuth/getPin");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.wrongPhone2"));
        QVERIFY(guest.screens().RootAuth.phone()->hasError());
        guest.screenshot("auth");

        guest.fill("RootAuth/phone", "9990000002");
        guest.screens().RootAuth.pressGetPin(); // A tap could outlast the lock on a slow machine.
        // The lock and the spinner are there as soon as the button is pressed, so they are checked
        // before anything waits for the answer.
        QVERIFY(!guest.isEnabled("RootAuth/getPin") && guest.shows("RootAuth/spinner"));
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinSent"));
        QCOMPARE(guest.server.last("SendCodeToPhone").data["phone"], "+79990000002");
        const QString code = guest.server.auth().lastSmsCode();

        // Three digits keep the button disabled. The fourth completes a code that is sure to be
        // wrong: 0000, or 0001 if the right one happens to be 0000.
        guest.fill("RootAuth/pin", "000");
        QVERIFY(!guest.isEnabled("RootAuth/send"));
        guest.type(code == "0000" ? "1" : "0");
        guest.tap("RootAuth/send");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinIncorrect"));
        guest.tap("RootMessenger/close");
        guest.seeNo("RootMessenger");
        guest.fill("RootAuth/pin", code);
        guest.fill("RootAuth/name", "Олег");
        guest.screenshot("auth-code");
        // At half the height the form no longer has its usual room, and the button still has to be
        // within reach of the tap below.
        guest.window()->resize(guest.windowSize.width(), guest.windowSize.height() / 2);
        guest.screenshot("auth-short");
        guest.tap("RootAuth/send");
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.auth.first"));
        guest.seeNo("RootAuth");
        // The name has to reach the server before the app is shut down.
        guest.awaitRequest("SetName");

        // Copied while the app still runs, to have the secrets at hand for the search through the
        // files it leaves behind.
        const UserSaveObject user = guest.stores().user.dataForSave();
        guest.quit();
        for (QDirIterator files(guest.cacheFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Latin-1 turns each byte into one character, so binary files can be searched as well
            // without a decoding error hiding a match.
            const QString bytes = QString::fromLatin1(file.readAll());
            // The code is searched for with its quotes, as four bare digits turn up in many
            // places. An empty session or token would be found in any file, so the check also
            // fails if one of them was not saved.
            for (const QString &secret : {user.authSession, user.authToken, user.authRefreshToken, '"' + code + '"'}) {
                // Four digits may well be a price in the venue data.
                const bool byChance = secret.contains(code) && guest.server.venue().json().contains(secret.toUtf8());
                QVERIFY2(byChance || !bytes.contains(secret), qUtf8Printable(file.fileName()));
            }
        }

        // The second start uses the same folder and platform, and the guest types nothing: the
        // sign-in, the number and the name have to come from what was stored.
        guest.start();
        guest.waitFor([&] { return guest.stores().user.isAuthorized(); }, "the sign-in");
        guest.app().dispatcher().dispatch("ROOT_BASKET", "CHECKOUT");
        guest.see("RootOrder/phone", "7 (999) 000-00-02");
        guest.see("RootOrder/name", "Олег");
    }

    void signInHasNoDeadEnds()
    {
        Guest guest;
        guest.start();
        guest.openSignIn();
        // The name field leads to the last step, before any code has been asked for.
        guest.tap("RootAuth/name");
        guest.tap("RootAuth/send");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinIncorrect"));
        // Without a code to go with, the app answers by itself and does not ask the server for a
        // token.
        QCOMPARE(guest.server.count("CreateTokenBySession"), 0);

        guest.fill("RootAuth/phone", "9990000002");
        // Return is pressed twice, with a tap back into the field between, to show that neither
        // leaves the button out of use.
        guest.press(Qt::Key_Return);
        guest.tap("RootAuth/phone");
        guest.press(Qt::Key_Return);
        guest.tap("RootAuth/getPin");
        guest.awaitRequest("SendCodeToPhone");
        guest.see("RootAuth/edit");

        // The button stays locked for a while after a code has been sent.
        guest.awaitEnabled("RootAuth/getPin");
        guest.tap("RootAuth/getPin");
        // A second code for the same number is confirmed first, and the request goes out after
        // that.
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.sendSms"));
        guest.tap("RootAlert/button1");
        guest.awaitRequest("SendCodeToPhone", 2);

        guest.tap("RootAuth/close");
        guest.openSignIn();
        guest.see("RootAuth/phone", "9990000002");
        guest.fill("RootAuth/phone", "9990000003");
        // Another number gets its code without that question and without waiting for the lock of
        // the previous one.
        guest.tap("RootAuth/getPin");
        guest.awaitRequest("SendCodeToPhone", 3);
        QCOMPARE(guest.server.last("SendCodeToPhone").data["phone"], "+79990000003");

        guest.fill("RootAuth/pin", "12");
        guest.tap("RootAuth/edit");
        guest.fill("RootAuth/phone", "1");
        QCOMPARE(guest.text("RootAuth/phone"), "+7\n1");
        // The digits typed so far belonged to the old number, so they are gone once it is edited.
        QCOMPARE(guest.text("RootAuth/pin"), "");
    }

    void onlyANewAccountIsWelcomed_data()
    {
        QTest::addColumn<QJsonValue>("isNewUser");
        QTest::addColumn<bool>("welcomed");
        // The flag may come as text. "false" and "0" are non-empty strings, so testing for
        // emptiness alone would welcome an old account.
        QTest::newRow("\"false\"") << QJsonValue("false") << false;
        QTest::newRow("\"0\"") << QJsonValue("0") << false;
        QTest::newRow("\"\"") << QJsonValue("") << false;
        QTest::newRow("\"true\"") << QJsonValue("true") << true;
        QTest::newRow("1") << QJsonValue(1) << true;
    }

    void onlyANewAccountIsWelcomed()
    {
        QFETCH(QJsonValue, isNewUser);
        QFETCH(bool, welcomed);
        Guest guest;
        guest.start();
        guest.server.faults().once("CreateTokenBySession", Fault::rewrite([isNewUser](QJsonObject &answer) {
                                       // toObject() returns a copy, so the changed data has to be
                                       // put back into the answer below.
                                       QJsonObject data = answer["data"].toObject();
                                       data["isNewUser"] = isNewUser;
                                       answer["data"] = data;
                                   }));
        guest.openSignIn();
        guest.askForCode("9990000002");
        guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        guest.tap("RootAuth/send");
        if (welcomed) {
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.auth.first"));
        } else {
            // A known account gets a brief message in place of the alert that a new one has to
            // close.
            guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.auth"));
            QVERIFY(!guest.shows("RootAlert"));
        }
    }

    void aNameStaysWithItsNumber_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("another number") << "9990000003" << false << QString() << QString();
        QTest::newRow("another number after a restart") << "9990000003" << true << QString() << QString();
        // The helper below types the name before the number, so this case also shows that entering
        // the number does not wipe a name typed by hand.
        QTest::newRow("another number with a name of its own") << "9990000003" << false << "Пётр"
                                                               << "Пётр";
        QTest::newRow("the same number") << "9990000002" << false << QString() << "Олег";
    }

    /// 999 000-00-02 signs in as «Олег» and signs out; then a number signs in.
    void aNameStaysWithItsNumber()
    {
        QFETCH(QString, phone);
        QFETCH(bool, restart);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        Guest guest;
        guest.start();
        const auto signInAs = [&guest](const QString &number, const QString &typedName) {
            guest.openSignIn();
            if (!typedName.isEmpty()) {
                guest.fill("RootAuth/name", typedName);
            }
            guest.fill("RootAuth/phone", number);
            // Counted before the tap, so that the wait is for this request and not for one from an
            // earlier sign-in. The answer is awaited too, because the code read below would
            // otherwise still be the old one.
            const int codes = guest.server.count("SendCodeToPhone");
            guest.tap("RootAuth/getPin");
            guest.awaitRequest("SendCodeToPhone", codes + 1);
            guest.awaitAnswer("SendCodeToPhone");
            guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        };
        const auto send = [&guest] {
            guest.tap("RootAuth/send");
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.auth.first"));
            guest.tap("RootAlert/button1");
        };
        signInAs("9990000002", "Олег");
        send();
        guest.openCabinet("QUIT_FROM_CABINET");
        // The sign-out has to be finished before the app may be closed and started again.
        guest.awaitAnswer("DeleteToken");
        if (restart) {
            guest.quit();
            guest.start();
        }

        signInAs(phone, typed);
        // Checked before the sign-in is sent: the screen itself must already offer the kept name
        // for its own number and nothing for another.
        QCOMPARE(guest.screens().RootAuth.clientName()->input(), name);
        guest.screenshot(name.isEmpty() ? "auth-name-empty" : "auth-name-kept");
        guest.tap("RootAuth/send");
        guest.seeNo("RootAuth");
        guest.awaitAnswer("SetName");
        // The first sign-in sent one SetName. The second adds another if there is a name to send,
        // also when it is the same name for the same number.
        QCOMPARE(guest.server.count("SetName"), name.isEmpty() ? 1 : 2);
        QCOMPARE(guest.server.accounts().account(phone).name, name);
        QCOMPARE(guest.stores().user.clientName, name);
    }

    void aCodeSignsInOnlyTheNumberItWasAskedFor_data()
    {
        QTest::addColumn<Step>("stray");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tries");
        // Each presses «Войти» with the code of 999 000-00-03 beside another number.
        const auto withTheCode = [](Guest &guest) {
            // The latest code was sent to 999 000-00-03, while the field now shows a different
            // number.
            guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
            guest.tap("RootAuth/name");
            guest.tap("RootAuth/send");
        };
        // The lambda is wrapped in Step because a value's type has to match its column's. It takes
        // withTheCode by value, as it runs after this function has returned.
        QTest::newRow("back to the number that kept a name") << Step([withTheCode](Guest &guest) {
            guest.tap("RootAuth/edit");
            guest.fill("RootAuth/phone", "9990000002");
            guest.see("RootAuth/name", "Олег");
            // The closing number of each row is how many token requests the stray may cause. Here
            // it is 0: the app sees that the code is not for this number and does not send it.
            withTheCode(guest);
        }) << "9990000002"
                                                             << "Олег" << 0;
        QTest::newRow("a third number with a name typed for it") << Step([withTheCode](Guest &guest) {
            guest.tap("RootAuth/edit");
            guest.fill("RootAuth/phone", "9990000004");
            guest.fill("RootAuth/name", "Пётр");
            withTheCode(guest);
        }) << "9990000004"
                                                                 << "Пётр" << 0;
        QTest::newRow("a third number typed on the reopened screen") << Step([withTheCode](Guest &guest) {
            guest.tap("RootAuth/close");
            guest.openSignIn();
            guest.fill("RootAuth/phone", "9990000004");
            withTheCode(guest);
        }) << "9990000004"
                                                                     << "" << 0;
        // The name typed for a number counts only once that number's sign-in stands.
        QTest::newRow("a wrong code with a name, then the number that kept one") << Step([](Guest &guest) {
            guest.fill("RootAuth/name", "Пётр");
            const QString code = guest.server.auth().lastSmsCode();
            // Any four digits but the right ones. The number is the one the code was asked for, so
            // this attempt does go to the server, hence the 1 in this row.
            guest.fill("RootAuth/pin", code == u"1111" ? "2222" : "1111");
            guest.tap("RootAuth/send");
            guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinIncorrect"));
            guest.tap("RootAuth/close");
            guest.openSignIn();
            guest.fill("RootAuth/phone", "9990000002");
            guest.see("RootAuth/name", "Олег");
            guest.tap("RootAuth/name");
            guest.tap("RootAuth/send");
        }) << "9990000002"
                                                                                 << "Олег" << 1;
    }

    /// 999 000-00-02 signs in as «Олег» and signs out; the guest asks for a code for 999 000-00-03, and then strays.
    void aCodeSignsInOnlyTheNumberItWasAskedFor()
    {
        QFETCH(Step, stray);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QFETCH(int, tries);
        Guest guest;
        guest.start();
        const User &user = guest.stores().user;
        const auto askForCode = [&guest](const QString &number) {
            guest.fill("RootAuth/phone", number);
            const int codes = guest.server.count("SendCodeToPhone");
            // The code for the previous number may still keep the button locked.
            guest.awaitEnabled("RootAuth/getPin");
            guest.tap("RootAuth/getPin");
            // The question comes up just when a code has been sent before, so it is answered if it
            // is there and not waited for.
            if (guest.shows("RootAlert/button1")) {
                guest.tap("RootAlert/button1"); // Another code, after the first.
            }
            guest.awaitRequest("SendCodeToPhone", codes + 1);
            guest.awaitAnswer("SendCodeToPhone");
        };
        guest.openSignIn();
        askForCode("9990000002");
        guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        guest.fill("RootAuth/name", "Олег");
        guest.tap("RootAuth/send");
        guest.see("RootAlert/message", guest.textOf("RootAlert.text.auth.first"));
        guest.tap("RootAlert/button1");
        guest.openCabinet("QUIT_FROM_CABINET");
        guest.awaitAnswer("DeleteToken");
        const int names = guest.server.count("SetName");

        guest.openSignIn();
        askForCode("9990000003");
        // Taken after the first sign-in, which asked for a token of its own; the check below then
        // counts the stray's requests alone.
        const int tokens = guest.server.count("CreateTokenBySession");
        stray(guest);
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.pinIncorrect"));
        guest.tap("RootMessenger/close");
        QCOMPARE(guest.server.count("CreateTokenBySession"), tokens + tries);
        QVERIFY(!user.isAuthorized());
        // Neither the wrong number nor the name typed for it may replace the name kept for the
        // first guest.
        QCOMPARE(user.nameKeptFor("9990000002"), "Олег");

        // The number shown signs in with its own code, and with the name that the screen offers it.
        askForCode(shown);
        guest.fill("RootAuth/pin", guest.server.auth().lastSmsCode());
        guest.tap("RootAuth/send");
        guest.seeNo("RootAuth");
        guest.waitFor([&user] { return user.isAuthorized(); }, "the sign-in");
        QCOMPARE(user.clientId, shown);
        QCOMPARE(user.clientName, name);
        guest.awaitAnswer("GetFavorites");
        // The name goes to the server again even for 999 000-00-02, which already has it; a
        // sign-in without a name sends nothing.
        QCOMPARE(guest.server.count("SetName"), names + (name.isEmpty() ? 0 : 1));
        QCOMPARE(guest.server.accounts().account(shown).name, name);
        // This number asked for a code but did not complete a sign-in, so no name typed along the
        // way may have reached it.
        QCOMPARE(guest.server.accounts().account("9990000003").name, "");
    }

    void signingOutForgetsTheAccount()
    {
        Guest guest;
        guest.saveAddresses();
        // The server knows dishes by ids that start with "pos-", and the app has to match them to
        // its own, here "borscht".
        guest.account().favorites = {"pos-borscht"};
        guest.start();
        guest.signIn();
        guest.openCabinet("SHOW_MY_ADDRESSES");
        guest.see("RootMyAddresses/address:2");
        // A reference to the live store, so the checks after the sign-out see its current state.
        const User &user = guest.stores().user;
        QVERIFY(user.isFavoriteDish("borscht"));
        guest.back();

        guest.openCabinet("QUIT_FROM_CABINET");
        guest.awaitRequest("DeleteToken");
        guest.waitFor([&] { return !user.isAuthorized(); }, "the sign-out");
        guest.awaitAnswer("DeleteToken"); // Its farewell waits in the encrypted store until then.
        QVERIFY(user.myAddresses.isEmpty() && user.myFavorites().isEmpty());
        QCOMPARE(guest.screens().RootMyAddresses.rows()->count(), 0);
        QVERIFY(guest.platform.secrets.holdsNoSecret());
        guest.app().dispatcher().dispatch("ROOT_BASKET", "CHECKOUT");
        // The form has to be on the screen first; otherwise the missing address button below would
        // prove nothing.
        guest.see("RootOrder/street");
        QVERIFY(!guest.shows("RootOrder/myAddresses"));
    }

    void pagesThroughTheHistory()
    {
        Guest guest;
        guest.start();
        guest.signIn();
        guest.openCabinet("SHOW_MY_ORDERS");
        guest.see("RootMyOrders/heading", "Только что");
        guest.see("RootMyOrders/order:0", "#5000 / 11.03.2026");
        guest.screenshot("history");
        // A page holds 15 orders, rows 0 to 14, and the button for more comes after the last of
        // them.
        guest.scrollTo("RootMyOrders/orders", "order:14");
        guest.swipe("RootMyOrders/orders", {0, -0.45});
        guest.screenshot("history-end");
        guest.tap("RootMyOrders/load");
        guest.seeNo("RootMyOrders/load");
        // The next page is asked for from the number of orders already read.
        QCOMPARE(guest.server.last("GetOrders").data["offset"], 15);

        guest.scrollTo("RootMyOrders/orders", "order:21");
        guest.tap("RootMyOrders/order:21");
        // Numbers fall by one from 5000 with each row: 5000 - 21 = 4979.
        guest.see("RootMyOrder/number", "4979");
        guest.back();
        // No scrolling in between: the list has to come back at the place where it was left.
        guest.see("RootMyOrders/order:21");

        guest.back();
        guest.openCabinet("SHOW_MY_ORDERS");
        guest.see("RootMyOrders/order:0");
        // Opening the page anew starts from the first 15 orders and drops the pages read before.
        QCOMPARE(guest.screens().RootMyOrders.rows()->count(), 15);
    }

    void aListThatIsNotReadIsNotToldEmpty_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("method");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("offline");
        const QList<std::array<const char *, 3>> lists{{"RootMyOrders", "GetOrders", "cus301"},
                                                       {"RootMyAddresses", "GetAddresses", "cus801"}};
        for (const auto &[page, method, refusal] : lists) {
            const QString name(page);
            QTest::newRow(qUtf8Printable(name + ", refused")) << name << method << Fault::refuse(refusal) << false;
            QTest::newRow(qUtf8Printable(name + ", garbled")) << name << method << Fault::garble() << false;
            QTest::newRow(qUtf8Printable(name + ", lost")) << name << method << Fault::drop() << false;
            // The empty Fault changes nothing here; the lack of a connection is what keeps the
            // list from being read.
            QTest::newRow(qUtf8Printable(name + ", offline")) << name << method << Fault() << true;
        }
    }

    void aListThatIsNotReadIsNotToldEmpty()
    {
        QFETCH(QString, page);
        QFETCH(QString, method);
        QFETCH(Fault, fault);
        QFETCH(bool, offline);
        Guest guest;
        guest.start();
        guest.signIn();
        // Set after the sign-in and used up by one request, so it strikes when the page asks for
        // its list, and the second try below goes through.
        guest.server.faults().once(method, fault);
        if (offline) {
            guest.goOffline();
            guest.tap("RootMessenger/close");
        }
        guest.openCabinet(page == u"RootMyOrders" ? "SHOW_MY_ORDERS" : "SHOW_MY_ADDRESSES");
        const QString notice =
            offline ? "RootIndicator.label.title.autoContinueAfterConnect" : "RootMessenger.text.errorTryLater";
        // An unread list says why it is missing. Saying that it is empty would be untrue for the
        // orders.
        guest.see(page + "/empty", guest.textOf(notice));
        guest.screenshot(page + (offline ? "-offline" : "-failed"));

        // Opened again, or once the connection is back, it shows what the account holds.
        if (offline) {
            // Once online, the page has to read its list without being opened again.
            guest.goOnline();
        } else {
            guest.back();
            guest.openCabinet(page == u"RootMyOrders" ? "SHOW_MY_ORDERS" : "SHOW_MY_ADDRESSES");
        }
        guest.awaitAnswer(method);
        // The regular account has past orders but no addresses in this test. The addresses
        // therefore end in the text for a list that really is empty, a different one from the
        // notice above.
        const QString shown = page == u"RootMyOrders" ? "RootMyOrders/order:0" : "RootMyAddresses/empty";
        guest.see(shown, page == u"RootMyOrders" ? "#5000" : guest.textOf("RootMyAddresses.label.text.empty"));
    }

    void aLaterPageOfTheHistoryThatIsNotReadLeavesTheOrdersShown()
    {
        Guest guest;
        guest.start();
        guest.signIn();
        guest.openCabinet("SHOW_MY_ORDERS");
        guest.see("RootMyOrders/order:0", "#5000");
        guest.server.faults().once("GetOrders", Fault::refuse("cus301"));
        guest.screens().RootMyOrders.load();
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.errorTryLater"));
        // The failed request leaves the first page in place, together with the button for another
        // try.
        QCOMPARE(guest.screens().RootMyOrders.rows()->count(), 15);
        QVERIFY(!guest.shows("RootMyOrders/empty"));
        guest.see("RootMyOrders/load");
    }

    void aLateLoadLeavesTheHistoryWhole()
    {
        Guest guest;
        guest.start();
        guest.signIn();
        guest.openCabinet("SHOW_MY_ORDERS");
        // Held back, the answer to the second page arrives after the guest has left the history.
        guest.server.faults().once("GetOrders", Fault::hold());
        guest.screens().RootMyOrders.load();
        guest.awaitRequest("GetOrders", 2);
        guest.back(); // Past the wait box.
        guest.see("RootPlace");
        guest.server.faults().release();
        guest.awaitAnswer("GetOrders");
        // The late answer must not bring the page back up.
        QVERIFY(!guest.shows("RootMyOrders") && guest.shows("RootPlace"));

        guest.openCabinet("SHOW_MY_ORDERS");
        guest.see("RootMyOrders/order:0", "#5000");
        guest.see("RootMyOrders/load");
        // Were the late page still counted, there would be 30 orders or an offset of 30, and the
        // next load would skip or repeat some.
        QCOMPARE(guest.stores().user.orders.size(), 15);
        QCOMPARE(guest.screens().RootMyOrders.frameData().offset, 15);
    }

    void repeatsAPastOrder()
    {
        Guest guest;
        guest.start();
        guest.signIn();
        guest.putInBasket("steak");
        guest.openCabinet("SHOW_MY_ORDERS");
        guest.tap("RootMyOrders/order:2");
        guest.see("RootMyOrder/date", "11.3.2026");
        QVERIFY(!guest.isEnabled("RootMyOrder/repeat")); // One of its dishes has a modifier.
        guest.back();

        guest.tap("RootMyOrders/order:3");
        guest.see("RootMyOrder/number", "4997");
        // The server's history is in the order of the rows, so row 3 is at(3), number 5000 - 3 =
        // 4997.
        const Order order = guest.server.orders().history(Account::regularPhone).at(3);
        QCOMPARE(guest.findAll("RootMyOrder/product").size(), order.lines.size());
        guest.screenshot("past-order");
        guest.tap("RootMyOrder/repeat");
        // The steak is still in the basket, so the repeat asks first and then empties it.
        guest.tap("RootAlert/button1");
        guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.repeatPriceDifferent"));
        for (const OrderLine &line : order.lines) {
            guest.see("RootBasket/line:" + line.dish.id + "/count", QString::number(line.amount));
        }
        QVERIFY(!guest.shows("RootBasket/line:steak"));

        // A past order may come without an amount; 0 then counts as one piece. No such order is in
        // the history, so it is sent straight to the dispatcher.
        const HistoryOrderObject withoutAmount{.orderType = guest.stores().place.syncSystem(),
                                               .items = {{.amount = 0, .externalId = "pos-kvass"}}};
        guest.app().dispatcher().dispatch("ROOT_MY_ORDER", "MY_ORDER_REPEAT", withoutAmount);
        guest.tap("RootAlert/button1");
        guest.see("RootBasket/line:kvass/count", "1");
    }

    void choosesASavedAddress()
    {
        Guest guest;
        guest.saveAddresses();
        guest.start();
        guest.signIn();
        guest.putInBasket("borscht");
        guest.app().dispatcher().dispatch("ROOT_BASKET", "CHECKOUT");
        guest.see("RootAlert/message", "15%");
        guest.tap("RootAlert/button1");
        guest.fill("RootOrder/floor", "3");
        guest.fill("RootOrder/comment", "Без лука");
        guest.tap("RootOrder/myAddresses");
        guest.see("RootPopup/row:1", "Тутаев");
        QVERIFY(!guest.shows("RootPopup/row:2"));
        guest.screenshot("order-address-list");
        guest.tap("RootPopup/row:0");

        guest.see("RootOrder/area", "Ленинский");
        guest.see("RootOrder/street", "проспект Ленина");
        guest.see("RootOrder/flat", "4");
        guest.see("RootOrder/total", "557 ₽");
        guest.see("RootOrder/comment", "Без лука");
        // The chosen address has no floor, so the 3 typed before is cleared and the label alone is
        // left; it belonged to another house. The comment concerns the order and stays.
        QCOMPARE(guest.text("RootOrder/floor"), "Этаж:");
        guest.screenshot("order-saved-address");
    }

    void deletesSavedAddresses()
    {
        Guest guest;
        guest.saveAddresses();
        guest.start();
        guest.signIn();
        guest.openCabinet("SHOW_MY_ADDRESSES");
        guest.see("RootMyAddresses/address:1", "Лесная");
        guest.screenshot("addresses");
        // The rows move up after each removal: taking row 1 twice removes "Лесная" and then
        // "Спасская", and row 0 is the last one left.
        for (const int row : {1, 1, 0}) {
            const qsizetype count = guest.account().addresses.size();
            guest.tap(QString("RootMyAddresses/address:%1/remove").arg(row));
            guest.tap("RootAlert/button1");
            // The last row going away shows that the answer has been handled. With three addresses
            // that is address:2, whichever row was tapped.
            guest.seeNo(QString("RootMyAddresses/address:%1").arg(count - 1));
            QCOMPARE(guest.account().addresses.size(), count - 1);
            if (count == 3) {
                guest.see("RootMyAddresses/address:1", "Спасская");
            }
        }
        guest.see("RootMyAddresses/empty");
    }

    void aRemovalThatIsNotAnsweredEndsInWhatTheServerHolds_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("toldOnReturn");
        QTest::addColumn<int>("left");
        const QString failed = "RootMessenger.text.couldntDeleteAddress";
        const QString later = "RootMessenger.text.deleteAddressAfterConnect";
        // The last number is how many of two addresses are left. A dropped request does nothing
        // and leaves 2; a lost answer hides a removal that was carried out and leaves 1.
        QTest::newRow("dropped") << Fault::drop() << false << failed << QString() << 2;
        QTest::newRow("lost") << Fault::loseAnswer() << false << failed << QString() << 1;
        QTest::newRow("garbled") << Fault::garble() << false << failed << QString() << 2;
        // The request that never got through is repeated once the connection is back, and then
        // succeeds.
        QTest::newRow("dropped offline") << Fault::drop() << true << later << "RootMessenger.text.connected" << 1;
        // Sent again, it is refused: the first one went through.
        QTest::newRow("lost offline") << Fault::loseAnswer() << true << later << failed << 1;
    }

    void aRemovalThatIsNotAnsweredEndsInWhatTheServerHolds()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, offline);
        QFETCH(QString, told);
        QFETCH(QString, toldOnReturn);
        QFETCH(int, left);
        Guest guest;
        guest.saveAddresses();
        guest.account().addresses.removeLast();
        guest.start();
        guest.signIn();
        guest.awaitConnection(Connectivity::Status::Up);
        guest.openCabinet("SHOW_MY_ADDRESSES");
        guest.see("RootMyAddresses/address:1", "Лесная");

        // Offline, the fault is held back as well, so that the connection can go down while the
        // removal is still unanswered.
        guest.server.faults().once("DeleteAddress", offline ? fault.held() : fault);
        guest.tap("RootMyAddresses/address:0/remove");
        guest.tap("RootAlert/button1");
        if (offline) {
            guest.awaitRequest("DeleteAddress");
            // The app tells whether it is connected by a probe. With that failing and the network
            // change announced, it goes down although the server still runs, and the release then
            // lets the held fault take effect.
            guest.server.faults().always(Request::probe, Fault::httpStatus(503));
            guest.app().onNetworkChange();
            guest.awaitConnection(Connectivity::Status::Down);
            guest.server.faults().release();
        }
        guest.see("RootMessenger/message", guest.textOf(told));
        guest.seeNo("RootBusy");
        guest.screenshot(offline ? "addresses-offline" : "addresses-unanswered");
        if (offline) {
            // The address stays on the page until the server is known to have removed it.
            guest.see("RootMyAddresses/address:1", "Лесная");
            guest.server.faults().clear(Request::probe);
            guest.app().onNetworkChange();
            guest.awaitConnection(Connectivity::Status::Up);
            guest.see("RootMessenger/message", guest.textOf(toldOnReturn));
        }

        guest.awaitAnswer("DeleteAddress");
        // After the removal the list is read again, and both answers have to be in before the
        // counts are compared.
        guest.awaitAnswer("GetAddresses");
        QCOMPARE(guest.account().addresses.size(), left);
        QCOMPARE(guest.stores().user.myAddresses.size(), left);
        // The first address is the one being removed, so "Лесная" is last in either case: row 1 of
        // two, or row 0 of one.
        guest.see(QString("RootMyAddresses/address:%1").arg(left - 1), "Лесная");
        guest.seeNo(QString("RootMyAddresses/address:%1").arg(left));
    }

    void aSecondRemovalWaitsForTheFirst_data()
    {
        QTest::addColumn<Step>("delay");
        QTest::addColumn<Step>("resume");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("removed");
        const Step offline = [](Guest &guest) { guest.goOffline(); };
        const Step online = [](Guest &guest) { guest.goOnline(); };
        QTest::newRow("waiting for the connection") << offline << online << "RootMessenger/message"
                                                    << "RootMessenger.text.deleteAddressAfterConnect" << true;
        const auto expired = [](const Fault &renewal) {
            return [renewal](Guest &guest) {
                // The refusal makes the app ask for a fresh token, and that answer is held so that
                // the first removal stays unfinished. The renewal fault is captured by value
                // because the step runs later.
                guest.server.faults().once("DeleteAddress", Fault::refuse("s152"));
                guest.server.faults().once("RefreshToken", renewal.held());
            };
        };
        const Step renewed = [](Guest &guest) {
            // Released too early, there would be nothing to let go, so the request has to arrive
            // first.
            guest.awaitRequest("RefreshToken");
            guest.server.faults().release();
        };
        QTest::newRow("waiting for a fresh token") << Step(expired(Fault())) << renewed << "RootBusy/message"
                                                   << "RootBusy.label.text.DeleteAddress" << true;
        // The removal is dropped with no answer of its own, which would close its wait box.
        QTest::newRow("waiting for a token that does not come")
            << Step(expired(Fault::drop())) << renewed << "RootBusy/message"
            << "RootBusy.label.text.DeleteAddress" << false;
    }

    void aSecondRemovalWaitsForTheFirst()
    {
        QFETCH(Step, delay);
        QFETCH(Step, resume);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        QFETCH(bool, removed);
        Guest guest;
        guest.saveAddresses();
        guest.start();
        guest.awaitConnection(Status::Up);
        guest.signIn();
        guest.openCabinet("SHOW_MY_ADDRESSES");
        guest.see("RootMyAddresses/address:2");

        delay(guest);
        guest.removeAddress(0);
        // The wait box of the first removal has to be out of the way before the page can be tapped
        // again.
        guest.seeNo("RootBusy");
        guest.screens().RootMessenger.close(); // So that the second press has to show its own.
        guest.tap("RootMyAddresses/address:0/remove");
        guest.see(shown, guest.textOf(told));
        // The second press is turned down with a message and does not even ask whether to remove.
        QVERIFY(!guest.shows("RootAlert"));

        resume(guest);
        guest.awaitAnswer("DeleteAddress");
        guest.seeNo("RootBusy");
        // One removal may be sent twice, before and after the token is renewed, so the ids are
        // counted and not the requests. A single id means that the second press sent nothing.
        QSet<QString> removals;
        for (const Request &request : guest.server.requests("DeleteAddress")) {
            removals.insert(request.data["mUid"].toString());
        }
        QCOMPARE(removals.size(), 1);
        // Of three addresses one goes if the first removal could be completed.
        const qsizetype left = removed ? 2 : 3;
        QCOMPARE(guest.account().addresses.size(), left);
        guest.see(QString("RootMyAddresses/address:%1").arg(left - 1));
        guest.seeNo(QString("RootMyAddresses/address:%1").arg(left));
        const QString failed = guest.textOf("RootMessenger.text.couldntDeleteAddress");
        if (removed) {
            // The failure is told just when the removal was dropped; after a successful one the
            // text must not appear.
            QVERIFY(!guest.text("RootMessenger").contains(failed));
        } else {
            guest.see("RootMessenger/message", failed);
        }
    }

    void theAccountsPagesCloseWhenItLeaves_data()
    {
        QTest::addColumn<Step>("open");
        QTest::addColumn<Step>("leave");
        QTest::addColumn<QString>("left");
        const Step pastOrder = [](Guest &guest) {
            guest.openCabinet("SHOW_MY_ORDERS");
            guest.tap("RootMyOrders/order:3");
            guest.see("RootMyOrder/repeat");
        };
        const Step signOut = [](Guest &guest) { guest.openCabinet("QUIT_FROM_CABINET"); };
        QTest::newRow("favourites") << Step([](Guest &guest) {
            guest.openCabinet("SHOW_MY_FAVORITIES");
            guest.see("RootMyFavorites/dish:borscht");
        }) << signOut << "RootPlace";
        QTest::newRow("a past order over the history") << pastOrder << signOut << "RootPlace";
        QTest::newRow("the basket over a past order") << Step([pastOrder](Guest &guest) {
            pastOrder(guest);
            guest.tap("RootMyOrder/repeat");
            // The basket is not a page of the account, so it stays open over the ones that close
            // beneath it.
            guest.see("RootBasket");
        }) << signOut << "RootBasket";
        QTest::newRow("a removal waiting for the connection") << Step([](Guest &guest) {
            guest.openCabinet("SHOW_MY_ADDRESSES");
            guest.goOffline();
            guest.removeAddress(0);
            guest.see("RootMessenger/message", guest.textOf("RootMessenger.text.deleteAddressAfterConnect"));
        }) << signOut << "RootPlace";
        // The sign-in may also end by itself, with a question of the page still open.
        const Step renewalRefused = [](Guest &guest) {
            // Two refusals in a row end the sign-in without the guest's doing: the request is
            // turned down, and then so is the renewal of its token.
            guest.server.faults().once("GetFavorites", Fault::refuse("s152"));
            guest.server.faults().once("RefreshToken", Fault::refuse("cas401"));
            guest.app().services().requests.getFavorites();
            guest.see("RootAuth");
        };
        QTest::newRow("a question whether to remove") << Step([](Guest &guest) {
            guest.openCabinet("SHOW_MY_ADDRESSES");
            guest.tap("RootMyAddresses/address:0/remove");
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.removeAddress"));
        }) << renewalRefused << "RootPlace";
        QTest::newRow("a question whether to empty the basket") << Step([pastOrder](Guest &guest) {
            // With a dish already in the basket, the repeat asks whether to empty it, and that
            // question is what is left open.
            guest.putInBasket("steak");
            pastOrder(guest);
            guest.tap("RootMyOrder/repeat");
            guest.see("RootAlert/message", guest.textOf("RootAlert.text.repeatClearBasket"));
        }) << renewalRefused << "RootPlace";
    }

    void theAccountsPagesCloseWhenItLeaves()
    {
        QFETCH(Step, open);
        QFETCH(Step, leave);
        QFETCH(QString, left);
        Guest guest;
        guest.saveAddresses();
        guest.account().favorites = {"pos-borscht"};
        guest.start();
        guest.awaitConnection(Status::Up);
        guest.signIn();
        open(guest);

        leave(guest);
        QVERIFY(!guest.stores().user.isAuthorized());
        // Checked twice: right after the sign-out, and again after going back from the basket,
        // which must not lead to a page of the account that was closed.
        const auto seeNoAccount = [&guest] {
            for (const char *page : {"RootMyOrders", "RootMyOrder", "RootMyAddresses", "RootMyFavorites"}) {
                guest.seeNo(page);
            }
        };
        seeNoAccount();
        guest.seeNo("RootAlert");
        // The removal that was waiting for the connection ended with the sign-in, so its promise
        // must be gone too.
        QVERIFY(!guest.text("RootMessenger").contains(guest.textOf("RootMessenger.text.deleteAddressAfterConnect")));
        guest.see(left);
        const bool home = left == u"RootPlace";
        // The home page is titled with the venue's name, other pages with the key of their title.
        QCOMPARE(guest.screens().RootHeader.title(), home ? guest.stores().place.name() : "RootHeader.title." + left);
        if (!home) {
            guest.back();
            guest.see("RootPlace");
            seeNoAccount();
        }
    }

    void reviewsAnOrderFromAPush()
    {
        Guest guest;
        guest.start();
        Q_EMIT guest.platform.push.notificationReceived({{"params", "review_12"}});
        guest.tap("RootReview/question:0/star:5");
        guest.fill("RootReview/comment", "Прежний");
        guest.screenshot("review");

        Q_EMIT guest.platform.push.notificationReceived({{"params", "review_77"}});
        guest.see("RootReview/order", "№77");
        guest.screens().RootReview.send(); // A tap could outlast the warning on a slow machine.
        // Sending is refused while no question is rated. That this happens here shows that the
        // five stars given for order 12 were not carried over to order 77.
        guest.see("RootReview/warning");
        guest.screenshot("review-warning");
        guest.tap("RootReview/question:2/star:4");
        guest.tap("RootReview/question:2/star:2");
        // Swiping across the stars does not rate: the 2 tapped before has to remain, as the
        // answers below confirm.
        guest.swipe("RootReview/question:2/star:4", {1.5, 0});
        guest.tap("RootReview/comment");
        guest.type("Вкусно");
        guest.seeNo("RootReview/warning");
        guest.tap("RootReview/send");
        guest.seeNo("RootReview");

        guest.awaitRequest("SendOrderReview");
        const QJsonObject review = guest.server.last("SendOrderReview").data;
        QCOMPARE(review["order"], "77");
        // One rated question is enough to send; the ones left out go as 0.
        QCOMPARE(review["answers"], QJsonArray({0, 0, 2}));
        QCOMPARE(review["comment"], "Вкусно");
    }

    // Past orders of a dish that has options today, which they were placed without.

    void aPastOrderAsksForTheChoiceThatItsDishNowRequires_data()
    {
        QTest::addColumn<QString>("dish");
        QTest::addColumn<bool>("repeatable");
        QTest::newRow("a group that asks for a choice") << "pelmeni" << false;
        QTest::newRow("an option chosen from the start") << "steak" << false;
        // The dish has options too, but none that must be chosen, so an order without them can
        // still be placed as it was.
        QTest::newRow("options that are all optional") << "mushroom-soup" << true;
    }

    void aPastOrderAsksForTheChoiceThatItsDishNowRequires()
    {
        QFETCH(QString, dish);
        QFETCH(bool, repeatable);
        Guest guest;
        guest.start();
        guest.signIn();
        const QList<Order> history = guest.server.orders().history(Account::regularPhone);
        const auto holdsPlain = [&dish](const Order &order) {
            // Looks for a line of this dish that was ordered without options, even if the same
            // order holds others.
            return std::ranges::any_of(
                order.lines, [&](const OrderLine &line) { return line.dish.id == dish && line.modifiers.isEmpty(); });
        };
        const auto order = std::ranges::find_if(history, holdsPlain);
        // Without such an order the test would have nothing to open, and the iterator must not be
        // used.
        QVERIFY(order != history.end());
        // The page lists the orders as the server does, so the position in the history is the row.
        const QString row = QString("order:%1").arg(order - history.begin());

        guest.openCabinet("SHOW_MY_ORDERS");
        guest.scrollTo("RootMyOrders/orders", row);
        guest.tap("RootMyOrders/" + row);
        guest.see("RootMyOrder/number", QString::number(order->id));
        QCOMPARE(guest.isEnabled("RootMyOrder/repeat"), repeatable);
        guest.screenshot(repeatable ? "past-order-plain" : "past-order-needs-choice");

        // Nor may the repeat come in by another way.
        guest.app().dispatcher().dispatch("ROOT_MY_ORDER", "MY_ORDER_REPEAT",
                                          guest.screens().RootMyOrder.frameData().order);
        if (repeatable) {
            guest.see("RootBasket/line:" + dish);
            // Stored as the simple form of the dish, without options.
            QVERIFY(guest.stores().basket.item(dish, BasketData::SIMPLE));
        } else {
            // The refusal comes without a question, and the past order stays open. The basket was
            // empty before, so 0 shows that nothing was added.
            QVERIFY(guest.shows("RootMyOrder") && !guest.shows("RootAlert"));
            QCOMPARE(guest.stores().basket.totalAmount(), 0);
        }
    }
};

JOURNEY_MAIN(AccountTest)
#include "AccountTest.moc"
