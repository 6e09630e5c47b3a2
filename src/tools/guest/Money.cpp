#include "tools/guest/Money.h"

#include <algorithm>

namespace {

/// The roubles and, after a point, the kopecks: both digits, or none of the zeros that end them.
QString written(Money::Kopecks sum, bool bothDigits)
{
    QString kopecks = QString::number(std::abs(sum % 100)).rightJustified(2, '0');
    while (!bothDigits && kopecks.endsWith('0')) {
        kopecks.chop(1);
    }
    const QString roubles = (sum < 0 ? "-" : "") + QString::number(std::abs(sum / 100));
    return kopecks.isEmpty() ? roubles : roubles + '.' + kopecks;
}

} // namespace

QString Money::toPrice(Kopecks sum)
{
    return written(sum, sum % 100 != 0);
}

QString Money::withTwoDecimals(Kopecks sum)
{
    return written(sum, true);
}

QString Money::shortest(Kopecks sum)
{
    return written(sum, false);
}

QString Money::withSign(const QString &sum, const QString &currency)
{
    return currency.isEmpty() ? sum : sum + ' ' + currency;
}

QString Money::priceWithSign(Kopecks sum, const QString &currency)
{
    return withSign(toPrice(sum), currency);
}

Money::Kopecks Money::lessPercent(Kopecks sum, int percent)
{
    const int kept = 100 - std::clamp(percent, 0, 100);
    // The whole roubles scale exactly, and only the kopecks left over, under a hundred, are rounded: no product
    // passes the sum itself.
    const Kopecks part = (sum % 100) * kept + 50;
    // Integer division cuts toward zero, so a negative part rounds its half the same way up.
    return (sum / 100) * kept + (part >= 0 ? part / 100 : -((-part + 99) / 100));
}

Money::Kopecks Money::bounded(Kopecks price)
{
    return std::clamp(price, -Json::MAX_PRICE, Json::MAX_PRICE);
}
