#pragma once

#include "stress/support/AnimationClock.h"
#include "stress/support/Dice.h"
#include "stress/support/Target.h"

#include <QHash>
#include <QRegularExpression>

class Journey;
class Trail;

/// A guest who taps, swipes, types and presses Back at random, and opens the app again when it has closed.
///
/// Blind chance would hardly ever get through a form. So the guest prefers what has been tried least, and for a while
/// at a time follows an errand, such as ordering, which makes the things on its way more tempting.
class RandomGuest
{
public:
    RandomGuest(Journey &journey, const Dice &dice, Trail &trail);

    /// Does one thing, and lets the app draw a frame.
    void step();
    /// Stops early when the test has failed.
    void walk(int steps);

    int steps() const { return m_steps; }
    int launches() const { return m_launches; }
    /// How often the guest has signed out while an order was on its way.
    int signOutsMidOrder() const { return m_signOutsMidOrder; }
    /// Whether the guest's finger is on the screen right now.
    bool isTouching() const { return m_touching; }
    /// The frames that have been shown, and the others.
    QStringList screensReached() const;
    QStringList screensMissed() const;

private:
    void act();
    void useScreen();
    double appealOf(const Target &target) const;
    void tap(const Target &target);
    void swipe(const Target &target);
    /// Into the field at this path of object names.
    void typeInto(const QString &path);
    QString textFor(const QString &path);
    void meetSurprise();
    /// Only while signed in with an order on its way; returns whether it did.
    bool signOutMidOrder();
    void giveUpWaiting();
    void wait();
    void note(const QString &what);

    Journey &m_journey;
    Dice m_dice;
    Trail &m_trail;
    AnimationClock m_animations;
    QRegularExpression m_errand;
    // By the targets' families.
    QHash<QString, int> m_tries;
    QHash<QString, int> m_triesOnErrand;
    QMap<QString, bool> m_reached;
    int m_steps = 0;
    int m_launches = 0;
    int m_signOutsMidOrder = 0;
    bool m_touching = false;
};
