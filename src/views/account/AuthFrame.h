#pragma once

#include "components/Frame.h"
#include "items/common/InputObject.h"

#include <QTimer>

class User;

/// The sign-in screen: a phone number, a code sent to it by SMS, and a name if the guest cares to give one.
class AuthFrame : public Frame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Frames belong to the application")
    Q_PROPERTY(InputObject *phone READ phone CONSTANT)
    Q_PROPERTY(InputObject *pin READ pin CONSTANT)
    Q_PROPERTY(InputObject *clientName READ clientName CONSTANT)
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(bool canGetPin READ canGetPin NOTIFY changed)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY changed)
    Q_PROPERTY(bool canSignIn READ canSignIn NOTIFY changed)

public:
    enum Step { PhoneStep, RequestStep, PinStep, NameStep };
    Q_ENUM(Step)

    AuthFrame(MainEventDispatcher &dispatcher, User &user);

    InputObject *phone() { return &m_phone; }
    InputObject *pin() { return &m_pin; }
    InputObject *clientName() { return &m_name; }
    Step step() const { return m_step; }
    bool canGetPin() const { return !m_lock.isActive(); }
    /// Whether the spinner turns.
    bool isWaiting() const { return m_waiting && m_lock.isActive(); }
    bool canSignIn() const { return m_step == NameStep; }

    /// Requests a code without asking first.
    void getPin();

    Q_INVOKABLE void pressGetPin();
    Q_INVOKABLE void editPhone();
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void changed();

private:
    void frameShow() override;
    void setStep(Step step);
    bool isPhoneComplete() const;
    void dropFocus();
    void onPhoneEdited();
    void onPhoneLeft();
    void onPinEntered();
    void onPinEdited();

    User &m_user;
    InputObject m_phone;
    InputObject m_pin;
    InputObject m_name;
    Step m_step = PhoneStep;
    QTimer m_lock; ///< Keeps the code button off for a moment after a request.
    bool m_waiting = false;
    bool m_nameTyped = false; ///< Since the screen opened. Until then the name field follows the number.
};
