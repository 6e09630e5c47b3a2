#include "tools/guest/Money.h"

#include "models/Json.h"

#include <algorithm>
#include <cmath>

QString Money::toPrice(double value)
{
    return value == std::trunc(value) ? shortest(value) : withTwoDecimals(value);
}

QString Money::withTwoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString Money::shortest(double value)
{
    return Json::text(value);
}

QString Money::withSign(const QString &sum, const QString &currency)
{
    return currency.isEmpty() ? sum : sum + ' ' + currency;
}

QString Money::priceWithSign(double value, const QString &currency)
{
    return withSign(toPrice(value), currency);
}

Money::Kopecks Money::toHundredths(double value)
{
    // Far above any real sum, and low enough to be multiplied by a count.
    constexpr double limit = 1e10;
    return std::isnan(value) ? 0 : std::llround(std::clamp(value, -limit, limit) * 100);
}

double Money::roubles(Kopecks sum)
{
    return double(sum) / 100;
}

Money::Kopecks Money::lessPercent(Kopecks sum, int percent)
{
    const Kopecks kept = sum * (100 - std::clamp(percent, 0, 100));
    // Integer division cuts toward zero, so a negative sum rounds its half the same way up.
    return kept >= 0 ? (kept + 50) / 100 : -((-kept + 49) / 100);
}

double Money::times(double price, int units)
{
    return double(toHundredths(price)) * units / 100;
}
