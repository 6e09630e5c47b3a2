/*
 * Keeps a form field's bare text and derives the masked text from it on request. Typing enters
 * through edit(), which applies the rules and then stores the result with setInput(). Text set
 * directly through setInput() skips the character and length rules.
 */
#include "items/common/InputObject.h"

#include "tools/guest/PhoneNumber.h"

#include <QRegularExpression>

namespace {

QString allowedPart(QString text, const QString &range)
{
    // The lookahead drops each character outside the range, line breaks included: with "0-9",
    // "a1b2" becomes "12".
    return range.isEmpty() ? text : text.remove(QRegularExpression("(?![" + range + "])[\\s\\S]"));
}

QString cardMasked(QString text)
{
    // Working from the back keeps the earlier positions valid: "1234567890" becomes "1234 5678
    // 90". A full group gets its space at once.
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

int InputObject::edit(const QString &text, int caret)
{
    QString head = allowedPart(text.left(caret), m_rules.restrict);
    const QString tail = allowedPart(text.mid(caret), m_rules.restrict);
    if (m_rules.maxChars > 0) {
        // New characters stand just before the caret. A text that was given too long is not cut.
        head.truncate(std::max<qsizetype>(m_rules.maxChars, m_input.size()) - tail.size());
        // The cut may fall inside a surrogate pair, and half a character must not stay behind.
        if (!head.isEmpty() && head.back().isHighSurrogate()) {
            head.chop(1);
        }
    }
    // Refused typing leaves the text as it was, and then edited() is not sent.
    if (head + tail != m_input) {
        setInput(head + tail);
        Q_EMIT edited();
    }
    return static_cast<int>(head.size());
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
