#include "views/account/AuthFrame.h"

#include "tools/guest/User.h"

namespace {

constexpr int PHONE_DIGITS = 10;
constexpr int PIN_LENGTH = 4;
constexpr int LOCK_MS = 3000;

} // namespace

AuthFrame::AuthFrame(MainEventDispatcher &dispatcher, User &user)
    : Frame("RootAuth", dispatcher)
    , m_user(user)
    , m_phone({}, {.maxChars = PHONE_DIGITS, .restrict = "0-9", .numeric = true})
    , m_pin({}, {.numeric = true})
{
    m_lock.setSingleShot(true);
    m_lock.setInterval(LOCK_MS);
    connect(&m_lock, &QTimer::timeout, this, &AuthFrame::changed);

    connect(&m_phone, &InputObject::focusIn, this, [this] { setStep(PhoneStep); });
    connect(&m_phone, &InputObject::edited, this, &AuthFrame::onPhoneEdited);
    connect(&m_phone, &InputObject::focusOut, this, &AuthFrame::onPhoneLeft);
    connect(&m_pin, &InputObject::focusIn, this, &AuthFrame::onPinEntered);
    connect(&m_pin, &InputObject::edited, this, &AuthFrame::onPinEdited);
    connect(&m_name, &InputObject::focusIn, this, [this] { setStep(NameStep); });
    connect(&m_name, &InputObject::edited, this, [this] { m_nameTyped = true; });
}

void AuthFrame::getPin()
{
    dropFocus();
    m_waiting = true;
    m_lock.start();
    m_pin.setInput({});
    setStep(PinStep);
    m_user.typedNumber = m_phone.input();
    m_user.startNewSignIn(m_phone.input());
    dispatch("ROOT_AUTH", "GET_PIN");
}

void AuthFrame::pressGetPin()
{
    dropFocus();
    if (!isPhoneComplete()) {
        m_phone.showError(true);
        dispatch("ROOT_AUTH", "WRONG_PHONE_NUMBER");
        return;
    }
    if (m_user.authSmsCount == 0) {
        getPin();
    } else {
        dispatch("ROOT_AUTH", "SEND_NEW_SMS");
    }
    ++m_user.authSmsCount;
}

void AuthFrame::editPhone()
{
    m_pin.setInput({});
    setStep(PhoneStep);
}

void AuthFrame::signIn()
{
    dropFocus();
    m_user.setNewSignInName(m_name.input());
    m_user.setNewSignInPin(m_pin.input());
    dispatch("ROOT_AUTH", "GET_TOKEN");
}

void AuthFrame::cancel()
{
    dispatch("ROOT_AUTH", "CANCEL");
}

void AuthFrame::frameShow()
{
    dropFocus();
    // The number typed for a new sign-in counts only once that sign-in stands, but the field keeps it meanwhile.
    m_phone.setInput(m_user.typedNumber.isEmpty() ? m_user.clientId : m_user.typedNumber);
    m_phone.showError(false);
    m_pin.setInput({});
    m_name.setInput(m_user.nameKeptFor(m_phone.input()));
    m_nameTyped = false;
    m_waiting = false;
    setStep(isPhoneComplete() ? RequestStep : PhoneStep);
}

void AuthFrame::setStep(Step step)
{
    m_step = step;
    // The name field can be entered at any time, and says nothing about whether a code has been asked for.
    if (step != NameStep) {
        m_phone.setEditable(step != PinStep);
    }
    if (step == PhoneStep) {
        m_waiting = false;
    }
    Q_EMIT changed();
}

bool AuthFrame::isPhoneComplete() const
{
    return m_phone.input().size() == PHONE_DIGITS;
}

void AuthFrame::dropFocus()
{
    for (InputObject *field : {&m_phone, &m_pin, &m_name}) {
        field->dropFocus();
    }
}

void AuthFrame::onPhoneEdited()
{
    m_lock.stop();
    // A code asked for the number as it was signs in nobody else.
    m_user.endNewSignIn();
    // The kept name is offered to its own number alone; a name that the guest has typed stays.
    if (!m_nameTyped) {
        m_name.setInput(m_user.nameKeptFor(m_phone.input()));
    }
    setStep(isPhoneComplete() ? RequestStep : PhoneStep);
}

void AuthFrame::onPhoneLeft()
{
    if (isPhoneComplete()) {
        m_user.typedNumber = m_phone.input();
        setStep(RequestStep);
    }
}

void AuthFrame::onPinEntered()
{
    m_waiting = false;
    Q_EMIT changed();
}

void AuthFrame::onPinEdited()
{
    if (m_step >= PinStep) {
        setStep(m_pin.input().size() < PIN_LENGTH ? PinStep : NameStep);
    }
}
