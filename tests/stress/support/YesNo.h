#pragma once

#include "stress/support/Dice.h"

#include <QJsonValue>

/// A yes or no of an answer, which a server may write as a number or a text, as the server guide allows.
namespace YesNo {

/// 0, "0", false, "false", "" and a field left out are no; any other value is yes.
inline bool meansYes(const QJsonValue &value)
{
    if (value.isBool()) {
        return value.toBool();
    }
    if (value.isDouble()) {
        return value.toDouble() != 0;
    }
    const QString text = value.toString().trimmed();
    return value.isString() && !text.isEmpty() && text != u"0" && text.compare(u"false", Qt::CaseInsensitive) != 0;
}

/// One of the ways to write it.
inline QJsonValue spelt(bool yes, Dice &dice)
{
    return yes ? dice.oneOf<QJsonValue>({true, 1, "1", "true", "Y"})
               : dice.oneOf<QJsonValue>({false, 0, "0", "false", ""});
}

} // namespace YesNo
