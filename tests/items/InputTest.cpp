/*
 * Checks text entry on two levels: InputObject's own rules for refusing characters and placing the
 * caret, and the order form's fields as a guest types, pastes and moves between them. The table
 * test calls edit() directly, without a window. The others run a Journey, open the form through
 * the dispatcher and watch which item has the keyboard.
 */
#include "support/ui/Journey.h"

#include <QClipboard>

namespace {

void openForm(Journey &guest)
{
    guest.start();
    guest.app().dispatcher().dispatch("ROOT_BASKET", "CHECKOUT");
    guest.see("RootOrder");
}

bool hasKeyboard(const Journey &guest)
{
    // The focus item is null when nothing has the keyboard. The type is compared by its class
    // name, as Qt has no public header for QQuickTextInput.
    const QQuickItem *item = guest.window()->activeFocusItem();
    return item && item->inherits("QQuickTextInput");
}

} // namespace

class InputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsToItsRules_data()
    {
        QTest::addColumn<QString>("restrict");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed"); // "|" stands for the caret.
        QTest::addColumn<QString>("after");
        // Four of the six characters are refused, so the caret moves back with the text, from 6 to
        // 2.
        QTest::newRow("pasted digits") << "0-9"
                                       << ""
                                       << "+7 (9)|"
                                       << "79|";
        QTest::newRow("no digits") << "^0-9"
                                   << "Ян"
                                   << "Я1|н"
                                   << "Я|н";
        QTest::newRow("full") << ""
                              << "abcd"
                              << "abX|cd"
                              << "ab|cd";
        // Two places are free beside "ad", so X and Y go in and Z is refused; the "d" after the
        // caret is not pushed out.
        QTest::newRow("as much as fits") << ""
                                         << "ad"
                                         << "aXYZ|d"
                                         << "aXY|d";
        // A text set by the program may exceed the four characters. Deleting from it must work one
        // character at a time, and not cut it down to the limit.
        QTest::newRow("given too long") << ""
                                        << "abcdef"
                                        << "abcde|"
                                        << "abcde|";
        // The emoji takes two UTF-16 units and one is free; half of it would be a broken
        // character, so it is refused whole.
        QTest::newRow("no half character") << ""
                                           << "abc"
                                           << "abc🙂|"
                                           << "abc|";
    }

    void keepsToItsRules()
    {
        QFETCH(QString, restrict);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        InputObject field({}, {.maxChars = 4, .restrict = restrict});
        field.setInput(before);
        // The caret has to be read first, since remove() below takes the mark out of the string
        // itself.
        const int caret = static_cast<int>(typed.indexOf('|'));
        const int newCaret = field.edit(typed.remove('|'), caret);
        QTEST(field.input().insert(newCaret, '|'), "after");
    }

    void masksThePhoneWhileItIsNotEdited()
    {
        Journey guest;
        openForm(guest);
        // The "a" is refused, which leaves 7999. Left puts the caret before the last 9, the "-" is
        // refused too, and the 1 lands there: 79919.
        guest.fill("RootOrder/phone", "7a999");
        guest.press(Qt::Key_Left);
        guest.type("-1");
        guest.see("RootOrder/phone", "79919");
        guest.press(Qt::Key_Return);
        QVERIFY(!hasKeyboard(guest));
        guest.see("RootOrder/phone", "7 (991) 9");

        guest.fill("RootOrder/phone", "");
        QGuiApplication::clipboard()->setText("+7 (999) 000-00-01, доб. 5");
        // The paste goes to whatever has the keyboard, which is the phone field that fill() has
        // just emptied. The closing 5 would be a twelfth digit and does not show.
        QTest::keySequence(guest.window(), QKeySequence::Paste);
        guest.tap("RootOrder/name");
        guest.see("RootOrder/phone", "7 (999) 000-00-01");

        // A refused character must not cut the text off from its frame.
        guest.screens().RootOrder.fields()->phoneInput.setInput("123");
        guest.tap("RootOrder/phone");
        guest.type("4");
        guest.see("RootOrder/phone", "1234");
    }

    void givesUpTheKeyboardWhenHiddenOrCovered()
    {
        Journey guest;
        openForm(guest);
        guest.tap("RootOrder/name");
        guest.app().dispatcher().dispatch("ROOT_ORDER", "SHOW_MESSAGE", QString("A toast covers nothing"));
        QVERIFY(hasKeyboard(guest));

        guest.screens().RootAlert.setFrameData({.closing = true, .message = "An alert does"});
        QVERIFY(!hasKeyboard(guest));
        // Closing the alert does not hand the keyboard back: the guest has to tap a field again.
        guest.screens().RootAlert.setVisible(false);
        QVERIFY(!hasKeyboard(guest));

        guest.tap("RootOrder/house");
        QVERIFY(hasKeyboard(guest));
        guest.screens().RootOrder.fields()->houseInput.setShown(false);
        QVERIFY(!hasKeyboard(guest));

        guest.tap("RootOrder/name");
        guest.back();
        guest.seeNo("RootOrder");
        QVERIFY(!hasKeyboard(guest));
    }
};

JOURNEY_MAIN(InputTest)
#include "InputTest.moc"
