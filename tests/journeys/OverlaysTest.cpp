/*
 * Opens the app's overlays by handing data straight to their frames, then answers them with taps
 * as a guest would. An answer leaves an overlay as a command through the app's dispatcher, where
 * Guest collects it as text. takeCommands() returns that text and empties the list, so a check
 * covers what was sent since the one before, and an empty result shows that a tap sent nothing.
 * The indicator test uses a plain Journey, because it must choose the platform before the app
 * starts.
 */
#include "models/Commands.h"
#include "support/ui/Journey.h"

namespace {

// Shares of the backdrop's width and height: on one that is 400 by 800 this is the point (8, 400),
// left of a centred panel.
constexpr QPointF BESIDE_THE_PANEL{0.02, 0.5};

/// A guest on the home page, and the commands that the overlays have sent since.
struct Guest : Journey {
    // The listener is connected after start(), so commands sent during the start are not
    // collected.
    Guest()
    {
        start();
        QObject::connect(&app().dispatcher(), &MainEventDispatcher::command, &listener, [this](const MainEvent &event) {
            // A command without a value would end in a space, which trimmed() removes: "ROOT_ALERT
            // TWO 2" with a value, "ROOT_ALERT ONE" without.
            commands.append(QStringList{event.mType, event.operation, event.value.toString()}.join(' ').trimmed());
        });
    }

    // Several commands come out in the order of sending, joined by commas.
    QString takeCommands() { return std::exchange(commands, {}).join(", "); }

    // Wants the whole item within the window, so a button cut off at an edge gives false, as does
    // a path that finds nothing.
    bool isInsideWindow(const QString &path) const
    {
        const QQuickItem *item = find(path);
        return item && window()->contentItem()->boundingRect().contains(item->mapRectToScene(item->boundingRect()));
    }

    QStringList commands;
    // The context of the connection. Members are destroyed in reverse order, so it goes before the
    // list of commands, and a command sent while the app shuts down cannot reach a list that is
    // gone.
    QObject listener;
};

} // namespace

class OverlaysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messageBox()
    {
        Guest guest;
        AlertFrame &box = guest.screens().RootAlert;
        AlertObject question{
            .title = "RootAlert.title.order",
            .message = "RootAlert.text.placeClosed",
            .addText1 = "Мы открываемся в 10:00",
            .addText2 = "До открытия осталось: 2 ч. 15 м.",
            .addText3 = "RootAlert.text.continueOrder",
            .button1 = {{"RootAlert.button.title.yes", "ONE", 1}},
            .button2 = {{"RootAlert.button.title.no", "TWO", 2}},
        };
        box.setFrameData(question);
        guest.see("RootAlert/closed", "Продолжить оформление заказа?");
        // The corner is set in units that scale with the window: at 1.5 pixels a unit, 20 units
        // make 30 pixels.
        QCOMPARE(guest.find("RootAlert/button1")->property("round").toDouble(), 20 * guest.unit());
        guest.screenshot("alert");
        // The question does not set closing, so a tap beside the panel must leave it open for the
        // next tap on its button.
        guest.tapAt("RootAlert/backdrop", BESIDE_THE_PANEL);
        guest.tap("RootAlert/button2");
        // Also shows that the tap on the backdrop sent nothing.
        QCOMPARE(guest.takeCommands(), "ROOT_ALERT TWO 2");
        QVERIFY(!box.isVisible());

        // A box that the answer opens stays up, and a text of any length leaves its button in reach.
        box.setFrameData(question);
        const AlertObject next{
            .closing = true,
            .message = QString("Очень длинное сообщение. ").repeated(80),
            .button1 = {{"RootAlert.button.title.close", "CLOSE"}},
        };
        // Opens the next box from within the handling of the answer, while the first is still on
        // its way out. A box that hid itself after sending its command would take the new one down
        // too. The connection serves a single command, or later answers would open the box again.
        connect(
            &guest.app().dispatcher(), &MainEventDispatcher::command, &box, [&] { box.setFrameData(next); },
            Qt::SingleShotConnection);
        guest.tap("RootAlert/button1");
        guest.swipe("RootAlert/backdrop", {0, -0.1});
        guest.screenshot("alert-long");
        // Eighty sentences do not fit on the screen, so the text has to give way and not push the
        // button out.
        QVERIFY(guest.isInsideWindow("RootAlert/button1"));
        // The second box has no title, no extra texts and no second button. What the first one
        // showed must not linger.
        QVERIFY(!guest.shows("RootAlert/title") && !guest.shows("RootAlert/closed"));
        QVERIFY(!guest.shows("RootAlert/button2"));
        // This box does set closing, so the same tap now hides it, and the check below shows that
        // no command goes with it.
        guest.tapAt("RootAlert/backdrop", BESIDE_THE_PANEL);
        QVERIFY(!box.isVisible());
        QCOMPARE(guest.takeCommands(), "ROOT_ALERT ONE 1");
    }

    void buttonMenu()
    {
        Guest guest;
        ButtonsMenuFrame &menu = guest.screens().RootButtonsMenu;
        const QString caption = "RootButtonsMenu.button.title.applySend";
        // The four buttons share a caption, so only their operations tell them apart. The same
        // operations serve as their names in paths, such as "RootButtonsMenu/C".
        ButtonsMenuObject steps{
            .title = "RootButtonsMenu.title.order",
            .message = "RootButtonsMenu.text.notEnoughPayDelivery",
            .buttons = {{caption, "A", 1}, {caption, "B", 2}, {caption, "C", 3}, {caption, "D", 4}},
        };
        menu.setFrameData(steps);
        // The menu must outlive this tap, as button C is tapped next.
        guest.tapAt("RootButtonsMenu/backdrop", BESIDE_THE_PANEL);
        guest.screenshot("buttons-menu");
        guest.tap("RootButtonsMenu/C");
        QCOMPARE(guest.takeCommands(), "ROOT_BUTTONS_MENU C 3");
        QVERIFY(!menu.isVisible());

        steps.message = QString("Очень длинное сообщение. ").repeated(80);
        // Keeps button A alone. The buttons B to D of the earlier showing must be gone when the
        // same menu is filled again.
        steps.buttons.resize(1);
        menu.setFrameData(steps);
        guest.seeNo("RootButtonsMenu/B");
        guest.tap("RootButtonsMenu/A");
        QCOMPARE(guest.takeCommands(), "ROOT_BUTTONS_MENU A 1");
    }

    void pickList()
    {
        Guest guest;
        // The first row has a text far longer than the others, to show in the screenshot how the
        // list copes with it.
        PopupObject list{.closing = true, .menu = {{QString("Длинный адрес, ").repeated(6), "PICK", 0}}};
        // Rows 1 to 39 join row 0, which makes 40, so "row:39" is the last one.
        for (int row = 1; row < 40; ++row) {
            list.menu.append({QString("Район %1").arg(row), "PICK", row});
        }
        guest.screens().RootPopup.setFrameData(list);
        guest.screenshot("pick-list");
        guest.tap("RootPopup/row:39");
        guest.seeNo("RootPopup");

        guest.screens().RootPopup.setFrameData(list);
        // A list of 40 rows can take up much of the height, so the tap goes to the top left corner
        // and not to the middle of the side.
        guest.tapAt("RootPopup/backdrop", {0.02, 0.01});
        guest.seeNo("RootPopup");
        // The list was shown twice but sent one command: closing it by the backdrop picks nothing.
        QCOMPARE(guest.takeCommands(), "ROOT_POPUP PICK 39");
    }

    void waitBox()
    {
        Guest guest;
        guest.screens().RootBusy.setFrameData({"RootBusy.label.text.GetOrders", "first"});
        // A second request takes over a box that is already up. Both the message and the id sent
        // by the cancel button must then be those of the second.
        guest.screens().RootBusy.setFrameData({"RootBusy.label.text.GetAddresses", "second"});
        guest.see("RootBusy/message", "адресов");
        guest.screenshot("wait-box");
        // The wait box covers the header, so this tap must not get through. If it did, its command
        // would show up in the check below.
        guest.tap("RootHeader/options");
        guest.tap("RootBusy/cancel");
        guest.seeNo("RootBusy");
        QCOMPARE(guest.takeCommands(), "ROOT_BUSY CANCEL_REQUEST second");
    }

    void aQuestionTakesTapsOverTheWaitBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        // The buttons below are given no value, so the expected commands end with the operation.
        QTest::newRow("message box") << "RootAlert/button1"
                                     << "ROOT_ALERT ONE";
        QTest::newRow("button menu") << "RootButtonsMenu/A"
                                     << "ROOT_BUTTONS_MENU A";
        QTest::newRow("pick-list") << "RootPopup/row:0"
                                   << "ROOT_POPUP PICK";
    }

    /// Answers and Back open their questions while a wait box is up, which then must not take the guest's taps.
    void aQuestionTakesTapsOverTheWaitBox()
    {
        QFETCH(QString, button);
        Guest guest;
        Screens &screens = guest.screens();
        // Opened before the question, so that the order of opening cannot be what puts the wait
        // box below it.
        screens.RootBusy.setFrameData({"RootBusy.label.text.GetOrders", "out"});
        const QString caption = "RootAlert.button.title.yes";
        if (button.startsWith("RootAlert")) {
            screens.RootAlert.setFrameData({.message = "RootAlert.text.clearOrder", .button1 = {{caption, "ONE"}}});
        } else if (button.startsWith("RootButtonsMenu")) {
            screens.RootButtonsMenu.setFrameData({.buttons = {{caption, "A"}}});
        } else {
            screens.RootPopup.setFrameData({.menu = {{"Район", "PICK"}}});
        }
        guest.tap(button);
        QTEST(guest.takeCommands(), "command");
        // The answer closes its own question only; the wait box still stands for a request under
        // way.
        QVERIFY(screens.RootBusy.isVisible());
    }

    void notification()
    {
        Guest guest;
        // The text has markup and is long, and the picture's address leads nowhere, so the first
        // showing has to do without a picture.
        NotifyObject message{
            .title = "RootAlert.title.order",
            .text = QString("Сегодня <b>скидка</b> на всё меню. ").repeated(40),
            .btnTitle = "Спасибо",
            .imgUrl = guest.server.baseUrl() + "/no-such-picture.jpg",
        };
        guest.screens().RootNotify.setFrameData(message);
        guest.see("RootNotify/title", message.title);
        guest.seeNo("RootNotify/picture");

        message.imgUrl = guest.server.baseUrl() + "/pictures/1001/push.jpg";
        // Fills the notification again while it is up: a picture hidden after a failure must come
        // back for a good address.
        guest.screens().RootNotify.setFrameData(message);
        const QQuickItem *picture = guest.see("RootNotify/picture");
        guest.waitFor([&] { return picture->property("ready").toBool(); }, "the picture");
        guest.screenshot("notification");
        guest.tap("RootNotify/close");
        guest.seeNo("RootNotify");
    }

    void quantitySelector()
    {
        Guest guest;
        // Three ways to leave the selector: a number within the range, the close button and the
        // backdrop.
        for (const char *target : {"number:3", "close", "backdrop"}) {
            guest.screens().RootSelector.setFrameData({.min = 2, .max = 3});
            // With a range of 2 to 3, the numbers 1 and 4 lie just outside it. Tapping them must
            // neither send a command nor close the selector.
            guest.tap("RootSelector/number:1");
            guest.tap("RootSelector/number:4");
            guest.screenshot("selector");
            guest.tapAt(QString("RootSelector/") + target, {0.1, 0.5});
            guest.seeNo("RootSelector");
        }
        // Three rounds give two commands. The number sends 3, and of the two ways out without a
        // number one sends 0 and the other nothing.
        QCOMPARE(guest.takeCommands(), "ROOT_MODIFIERS SET_COUNT 3, ROOT_MODIFIERS SET_COUNT 0");
    }

    void timePicker()
    {
        Guest guest;
        // Times are in seconds of the day: (7 * 60 + 47) * 60 = 28,020 is 07:47, and 23 * 3600 =
        // 82,800 is 23:00.
        const TimePickerObject window{"TIME", (7 * 60 + 47) * 60, 23 * 3600};
        guest.screens().RootTimePicker.setFrameData(window);
        guest.tap("RootTimePicker/wheel:0/up");
        // Leaves the picker without confirming, so the turned wheel must have no effect.
        guest.tapAt("RootTimePicker/backdrop", BESIDE_THE_PANEL);
        QCOMPARE(guest.takeCommands(), "");

        // Opening it again starts from 07:47. Had the earlier turn been kept, the hour below would
        // be 09.
        guest.screens().RootTimePicker.setFrameData(window);
        guest.tap("RootTimePicker/wheel:0/up");
        guest.tap("RootTimePicker/wheel:1/down");
        guest.see("RootTimePicker/wheel:0", "08");
        guest.screenshot("time-picker");
        guest.tap("RootTimePicker/ok");
        // One step up takes the hour from 07 to 08, and one step down takes the minutes from 47 to
        // 37, ten at a time.
        QCOMPARE(guest.stores().user.deliveryTime, "08:37");
    }

    void indicator_data()
    {
        QTest::addColumn<bool>("ios");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("loading") << false << "download" << QStringList{"spinner"};
        QTest::newRow("failed") << false << "requestError" << QStringList{"repeat", "quit"};
        QTest::newRow("offline") << false << "autoContinueAfterConnect" << QStringList{"quit"};
        // On iOS the quit button is missing in both states that offer it on Android, so being
        // offline leaves none of the three items.
        QTest::newRow("failed-ios") << true << "serverError" << QStringList{"repeat"};
        QTest::newRow("offline-ios") << true << "autoContinueAfterConnect" << QStringList();
    }

    void indicator()
    {
        QFETCH(bool, ios);
        QFETCH(QString, state);
        Journey guest;
        // Has to come before start(), which Guest would already have called in its constructor.
        guest.platform.device.platform = ios ? DeviceInfo::Kind::Ios : DeviceInfo::Kind::Android;
        guest.start();
        guest.screens().RootIndicator.setFrameData({"RootIndicator.label.title." + state, "GET_DATA"});
        // Starts from all three names and drops those not on the screen. The order stays, so the
        // lists in the table must follow it too.
        QStringList shown{"spinner", "repeat", "quit"};
        shown.removeIf([&](const QString &name) { return !guest.shows("RootIndicator/" + name); });
        QTEST(shown, "shown");
        guest.screenshot(QString("indicator-") + QTest::currentDataTag());
    }

    void toast()
    {
        Guest guest;
        Messenger &toast = guest.screens().RootMessenger;
        toast.setData({guest.textOf("RootMessenger.text.smsLimited")});
        guest.screenshot("toast");
        toast.setData({"Закройте меня"});
        // Drops whatever was sent so far, so that the check below is about the close button alone.
        guest.commands.clear();
        guest.tap("RootMessenger/close");
        QVERIFY(!toast.isVisible());
        QCOMPARE(guest.takeCommands(), "");

        // Further messages replace the text but do not prolong the showing.
        QElapsedTimer shown;
        // Started before the message is set, so the measured time can only be longer than the
        // showing, not shorter.
        shown.start();
        toast.setData({"Первое"});
        guest.waitFor(
            [&] {
                // Setting a text on a hidden toast would show it again, so this is done only while
                // it is up. If each text restarted the countdown, the toast would never go and the
                // wait would fail.
                if (toast.isVisible()) {
                    toast.setData({"Ещё одно"});
                }
                return !toast.isVisible();
            },
            "the toast to go");
        // The lower bound, in milliseconds, shows that new texts do not cut the showing short
        // either.
        QVERIFY(shown.elapsed() > 2300);
    }
};

JOURNEY_MAIN(OverlaysTest)
#include "OverlaysTest.moc"
