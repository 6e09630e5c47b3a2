#include "models/Json.h"

#include <QLocale>

#include <cmath>
#include <limits>

QString Json::text(const QJsonValue &value)
{
    if (!value.isDouble()) {
        return value.toString();
    }
    const qint64 whole = value.toInteger();
    return whole != 0 ? QString::number(whole) : text(value.toDouble());
}

QString Json::text(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString Json::webAddress(const QJsonValue &value)
{
    const QString address = value.toString().trimmed();
    const bool web =
        address.startsWith("http://", Qt::CaseInsensitive) || address.startsWith("https://", Qt::CaseInsensitive);
    return web ? address : QString();
}

double Json::number(const QJsonValue &value)
{
    return value.isString() ? number(value.toString()) : value.toDouble();
}

double Json::number(const QString &text)
{
    const double number = text.toDouble();
    return std::isfinite(number) ? number : 0;
}

int Json::integer(const QJsonValue &value)
{
    return integer(number(value));
}

int Json::integer(double number)
{
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

bool Json::isSet(const QJsonValue &value)
{
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0
        || !value.toString().isEmpty();
}

QJsonValue Json::textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}
