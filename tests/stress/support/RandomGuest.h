#pragma once

#include "stress/support/AnimationClock.h"
#include "stress/support/Dice.h"
#include "stress/support/ShownSums.h"
#include "stress/support/Target.h"

#include <QHash>
#include <QRegularExpression>
#include <QTouchEvent>

class Journey;
class Kills;
class Trail;

/// Tells where each finger leaves the window, before the window takes it.
class ReleaseWatch : public QObject
{
public:
    explicit ReleaseWatch(std::function<void(QPointF)> released)
        : m_released(std::move(released))
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::TouchEnd) {
            m_released(static_cast<QTouchEvent *>(event)->points().constFirst().scenePosition());
        }
        return false;
    }

private:
    std::function<void(QPointF)> m_released;
};

/// A guest who taps, swipes, types and presses Back at random, and opens the app again when it has closed.
///
/// Blind chance would hardly ever get through a form. So the guest prefers what has been tried least, and for a while
/// at a time follows an errand, such as ordering, which makes the things on its way more tempting.
///
/// It signs in on the sign-in screen as the regular guest or as another number, with the code that the demo server
/// sent last; now and then it edits the number once that code has come, and presses the sign-in button with it all the
/// same. It switches numbers while an order, a payment, a code, a token or a farewell is on its way: most often right
/// after it has sent an order, as if it handed the phone to someone else, who signs in at once. Or, while the order is
/// on its way, it goes back to the basket, changes an amount, and presses Repeat when the order is refused, or sends
/// again from the form while the first order is still out.
///
/// It edits the phone on the checkout form and presses Send without leaving the field; it stops waiting for the bank,
/// and for its sign-in, whose button it then presses again. Where it is given `Kills`, the app that it uses may be
/// killed, and the guest opens it again.
class RandomGuest
{
public:
    RandomGuest(Journey &journey, const Dice &dice, Trail &trail, Kills *kills = nullptr);

    /// Does one thing, and lets the app draw a frame.
    void step();
    /// Stops early when the test has failed.
    void walk(int steps);
    /// Leaves the phone for a moment, with the app open.
    void rest();
    /// Opens the app anew.
    void restart();

    int steps() const { return m_steps; }
    int launches() const { return m_launches; }
    /// How often the guest has signed out, or changed the number on the sign-in screen, while a request was on its
    /// way, by the request's method; and how often the app was waiting for the connection then.
    const QMap<QString, int> &switches() const { return m_switches; }
    int switchesOffline() const { return m_switchesOffline; }
    /// The sign-ins that the guest has finished on the sign-in screen, and the codes that it has asked for again there.
    int signIns() const { return m_signIns; }
    int secondCodes() const { return m_secondCodes; }
    /// The presses of the sign-in button with a code beside a number edited since the code was asked for.
    int strays() const { return m_strays; }
    /// Whether the guest has set out to sign in, and has yet to finish or give up.
    bool isSigningIn() const { return !m_signingInAs.isEmpty(); }
    /// Whether the guest is switching numbers right after it has sent something, before the answer has come.
    bool handsOver() const { return m_handsOver; }
    /// Whether the guest has left an order on its way to change the basket, and presses Repeat once the order is
    /// refused; and whether it has done with the basket and waits for that refusal.
    bool editsBeforeRepeat() const
    {
        return m_repeat != Repeat::None && m_repeat != Repeat::Await && m_repeat != Repeat::Outcome;
    }
    bool awaitsRefusal() const { return m_repeat == Repeat::Await; }
    /// The Repeats that the guest has pressed after changing the basket, and of them those after taking a line to 0.
    int repeatsAfterEdit() const { return m_repeats; }
    int repeatsAfterEmptying() const { return m_repeatsAfterEmptying; }
    /// Whether the guest has left an order on its way to change the basket and send from the form again, and, once it
    /// has, whether it waits for the first order's outcome.
    bool sendsAgain() const { return m_sendsAgain && m_repeat != Repeat::None; }
    bool awaitsEarlierOrder() const { return m_repeat == Repeat::Outcome; }
    /// The Sends from the form while an earlier order was out, after a change of the basket.
    int sendsWhileOut() const { return m_sendsWhileOut; }
    /// The tap that the finger on the screen is making, if it confirms an order: Send on the form, or Repeat.
    ConfirmingTap confirmingTapNow() const
    {
        return m_touching && m_lastConfirmingTap.touch == m_touches ? m_lastConfirmingTap : ConfirmingTap();
    }
    /// The Sends pressed right after editing the phone, without leaving the field; and those after the phone had been
    /// put aside long enough, perhaps, for the pick-up time to pass.
    int phonesEditedAtSend() const { return m_phonesEditedAtSend; }
    int pickUpsPutAside() const { return m_pickUpsPutAside; }
    /// The Cancels on the wait box of the payment's state or form.
    int paymentWaitsCancelled() const { return m_paymentWaitsCancelled; }
    /// The presses of the sign-in button after Cancel on its wait box, while the first token request was out.
    int signInsPressedAgain() const { return m_signInsPressedAgain; }
    /// Whether the guest's finger is on the screen right now.
    bool isTouching() const { return m_touching; }
    /// The frames that have been shown, and the others.
    QStringList screensReached() const;
    QStringList screensMissed() const;

private:
    void act();
    /// Takes away the app that the system has killed; returns whether there was one.
    bool takeAwayKilled();
    void useScreen();
    double appealOf(const Target &target) const;
    void tap(const Target &target);
    void touch(const Target &target, QPointF point);
    /// Takes note of what a finger leaving at this point confirms, if anything, before the window takes it.
    void noteConfirmingTap(QPointF point);
    /// Whether the tap on the target has put the focus into a field of it.
    bool hasFocused(const Target &target) const;
    void swipe(const Target &target);
    /// Into the field that has the focus; the guest may leave the field with a key, where it `mayLeave`.
    void typeIn(const QString &text, bool mayLeave = true);
    /// Types a number of another discount into the form's phone field, and stays in the field.
    void editPhone();
    /// Taps the field and types the text into it.
    void fill(const Target &field, const QString &text);
    QString textFor(const QString &path);
    void meetSurprise();
    void putAside(int seconds);

    // Two numbers
    /// Only while an order, a change to cash, a payment, a code or a farewell is on its way, and only by this chance:
    /// signs out if signed in, and sets out to sign in as the other number, or as any if none stood. Returns whether it
    /// did.
    bool switchNumbers(double chance);
    /// As the side menu's entry does it, where a person could reach that entry; returns whether it did.
    bool signOut();
    /// Cancels the wait box of an order, which goes on; false when the box of another request is up.
    bool leaveWaitBox();
    bool openSignIn();
    /// Whether nothing covers the page's header, so that the side menu can be opened.
    bool reachesSideMenu() const;
    void setOutToSignIn(const QString &number);
    /// One step on the sign-in screen towards signing in as `m_signingInAs`; false when it has none to take.
    bool goOnSigningIn();
    QString otherNumber(const QString &number);
    /// A or one of the others, as likely.
    QString anyNumber();
    // Repeat after a refused order
    /// One step of leaving the order's wait box, going back to the basket, changing an amount there, and pressing
    /// Repeat when the refusal comes; false when there is nothing to do.
    bool goOnRepeating();
    /// Taps a button of a basket line: the one of `m_emptying`, or one of any line.
    bool editBasket();
    /// One step of going from the basket to the form, and sending from there, with a yes to its questions.
    bool sendAgain();
    /// The target of the window whose path this is, where a finger can reach it; null for none.
    std::optional<Target> reachable(const QString &path);
    void giveUpWaiting();
    void wait();
    void note(const QString &what);

    Journey &m_journey;
    Dice m_dice;
    Trail &m_trail;
    Kills *m_kills;
    ReleaseWatch m_releases;
    AnimationClock m_animations;
    QRegularExpression m_errand;
    // By the targets' families.
    QHash<QString, int> m_tries;
    QHash<QString, int> m_triesOnErrand;
    QMap<QString, bool> m_reached;
    int m_steps = 0;
    int m_launches = 0;
    bool m_touching = false;
    bool m_handsOver = false;

    // The sign-in under way, if `m_signingInAs` names a number: whether the next step asks for a code, types the
    // number again first, or follows a try with the code.
    QString m_signingInAs;
    bool m_hurries = false;
    int m_signInSteps = 0;
    bool m_asksForCode = true;
    bool m_retypes = false;
    bool m_hasSent = false;
    /// The code that the guest keeps after editing the number, and presses the sign-in button with; empty for none.
    QString m_strayCode;
    QMap<QString, int> m_switches;

    // The Repeat under way, if `m_repeat` says so, with the minus button of the line that it is taking to 0.
    // Or the way to the form that it goes on to, the Send and the yes to its questions there, and the wait for the
    // first order's outcome after them.
    enum class Repeat { None, Leave, Back, Edit, Await, Checkout, SendAgain, Confirm, Outcome };
    Repeat m_repeat = Repeat::None;
    bool m_sendsAgain = false;
    int m_repeatSteps = 0;
    QString m_emptying;
    int m_edits = 0;
    int m_repeats = 0;
    int m_repeatsAfterEmptying = 0;
    int m_switchesOffline = 0;
    int m_signIns = 0;
    int m_secondCodes = 0;
    int m_strays = 0;
    bool m_pressesAgain = false;
    ConfirmingTap m_lastConfirmingTap;
    int m_touches = 0;
    int m_sendsWhileOut = 0;
    int m_phonesEditedAtSend = 0;
    int m_pickUpsPutAside = 0;
    int m_paymentWaitsCancelled = 0;
    int m_signInsPressedAgain = 0;
};
