/*
 * Reads loosely typed JSON as texts, numbers, money and yes-or-no answers, with an empty or zero
 * result for what does not fit. Most overloads for a JSON value first reduce it to a number or a
 * text, then call the overload that applies the bounds.
 */
#include "models/Json.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

QString Json::text(const QJsonValue &value)
{
    if (!value.isDouble()) {
        return value.toString();
    }
    // toInteger keeps whole numbers exact beyond 2^53, where a double loses digits. It gives 0 for
    // 99.5 as well as for 0, so both go on to the shortest decimal form.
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
    // The texts "nan" and "inf" parse as numbers, and become 0 here.
    return std::isfinite(number) ? number : 0;
}

Kopecks Json::kopecks(double roubles)
{
    constexpr double limit = double(MAX_PRICE) / 100;
    // NaN would pass through clamp, and llround has no defined result for it.
    if (std::isnan(roubles)) {
        return 0;
    }
    const double value = std::clamp(roubles, -limit, limit);
    // The product with 100 is rounded, and may fall on the other side of a half: fma tells the exact product's side.
    auto kopecks = static_cast<Kopecks>(std::llround(value * 100));
    const auto beyond = [value](double bound) { return std::fma(value, 100, -bound); };
    // 1.115 is stored slightly too small, yet its product rounds to 111.5 and llround makes it
    // 112. The exact product lies below 111.5, so this goes back to 111.
    if (beyond(double(kopecks) - 0.5) < 0) {
        --kopecks;
    } else if (beyond(double(kopecks) + 0.5) >= 0) {
        // llround takes a half away from zero: -1.125 gives -113, which moves up to -112 here.
        ++kopecks;
    }
    return kopecks;
}

Kopecks Json::kopecks(const QJsonValue &value)
{
    return kopecks(number(value));
}

double Json::roubles(Kopecks sum)
{
    return double(sum) / 100;
}

int Json::integer(const QJsonValue &value)
{
    return integer(number(value));
}

int Json::integer(double number)
{
    // NaN fails the comparison and reads as 0 too.
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

int Json::count(const QJsonValue &value)
{
    return count(number(value));
}

int Json::count(double number)
{
    // Clamping comes first, so that five billion gives MAX_COUNT and not the 0 that integer
    // returns beyond its range.
    return integer(std::clamp(number, 0.0, double(MAX_COUNT)));
}

bool Json::isSet(const QJsonValue &value)
{
    // Each conversion gives its empty default for a value of another type, so the texts "0" and
    // "false" count as set.
    return value.isObject() || value.isArray() || value.toBool() || value.toDouble() != 0
        || !value.toString().isEmpty();
}

std::optional<bool> Json::yesOrNo(const QJsonValue &value)
{
    if (value.isBool()) {
        return value.toBool();
    }
    if (value.isDouble()) {
        return value.toDouble() != 0;
    }
    return value.isString() ? yesOrNo(value.toString()) : std::nullopt;
}

std::optional<bool> Json::yesOrNo(const QString &text)
{
    for (const bool answer : {true, false}) {
        if (text.trimmed().compare(answer ? u"true" : u"false", Qt::CaseInsensitive) == 0) {
            return answer;
        }
    }
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number != 0) : std::nullopt;
}

bool Json::yes(const QJsonValue &value)
{
    return yesOrNo(value).value_or(false);
}

QJsonValue Json::textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}
