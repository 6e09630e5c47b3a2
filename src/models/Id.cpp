/*
 * Reads an id as text and remembers whether it was a number, for writing it back.
 */
#include "models/Id.h"

#include "models/Json.h"

Id Id::fromJson(const QJsonValue &value)
{
    return {Json::text(value), value.isDouble()};
}

QJsonValue Id::toJson() const
{
    if (!numeric) {
        return text;
    }
    bool whole = false;
    const qint64 integer = text.toLongLong(&whole);
    // A fraction or a number beyond 64 bits goes out as a double.
    return whole ? QJsonValue(integer) : QJsonValue(text.toDouble());
}
