#pragma once

#include <QString>

/// Sums held in whole kopecks, and the ways in which a sum is written.
namespace Money {

using Kopecks = qint64;

/// 100 or 99.90.
QString toPrice(double value);
/// 100.00 or 99.90.
QString withTwoDecimals(double value);
/// 100 or 99.9.
QString shortest(double value);
/// A written sum, a blank and the currency sign; the sum alone when there is no sign.
QString withSign(const QString &sum, const QString &currency);
/// `toPrice` with the currency sign.
QString priceWithSign(double value, const QString &currency);
/// A price as the venue gives it, to the nearest kopeck.
Kopecks toHundredths(double value);
double roubles(Kopecks sum);
/// The sum less a discount in whole percent, rounded to the nearest kopeck with a half going up. The one place where
/// money is rounded, so that a sum is the same wherever it is shown or sent.
Kopecks lessPercent(Kopecks sum, int percent);
/// The price of several units, without binary noise.
double times(double price, int units);

} // namespace Money
