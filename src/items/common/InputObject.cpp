#include "items/common/InputObject.h"

#include "tools/guest/PhoneNumber.h"

namespace {

QString cardMasked(QString text)
{
    for (const int position : {12, 8, 4}) {
        if (text.size() >= position) {
            text.insert(position, ' ');
        }
    }
    return text;
}

} // namespace

InputObject::InputObject(const QString &title)
    : m_title(title)
{
}

InputObject::InputObject(const QString &title, Rules rules)
    : m_rules(std::move(rules))
    , m_title(title)
{
}

void InputObject::setInput(const QString &text)
{
    change(m_input, m_rules.mask == Mask::None ? text : PhoneNumber::bare(text));
}

QString InputObject::maskedInput() const
{
    switch (m_rules.mask) {
    case Mask::Phone:
        return PhoneNumber::masked(m_input);
    case Mask::Card:
        return cardMasked(m_input);
    case Mask::None:
        break;
    }
    return m_input;
}

QRegularExpression InputObject::pattern() const
{
    const QString character = m_rules.restrict.isEmpty() ? "." : "[" + m_rules.restrict + "]";
    return QRegularExpression(character + (m_rules.maxChars > 0 ? QString("{0,%1}").arg(m_rules.maxChars) : "*"));
}

void InputObject::edit(const QString &text)
{
    setInput(text);
    Q_EMIT edited();
}

void InputObject::setFocused(bool focused)
{
    if (focused) {
        Q_EMIT focusIn();
        return;
    }
    Q_EMIT focusOut();
    showError(false);
}
