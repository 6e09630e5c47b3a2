#pragma once

#include "stress/support/Dice.h"

#include <QJsonValue>

/// A yes or no of an answer, which a server may write as a number or a text, as the server guide allows.
namespace YesNo {

/// true, "true" and a number other than 0, or its text, are yes; anything else is no: false, "false", 0, "0", "", null,
/// a field left out and any other text.
inline bool meansYes(const QJsonValue &value)
{
    if (value.isBool()) {
        return value.toBool();
    }
    if (value.isDouble()) {
        return value.toDouble() != 0;
    }
    const QString text = value.toString().trimmed();
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return text.compare(u"true", Qt::CaseInsensitive) == 0 || (isNumber && number != 0);
}

/// One of the ways to write it.
inline QJsonValue spelt(bool yes, Dice &dice)
{
    return yes ? dice.oneOf<QJsonValue>({true, 1, 2, "1", "true"})
               : dice.oneOf<QJsonValue>({false, 0, "0", "false", "", QJsonValue::Null});
}

} // namespace YesNo
