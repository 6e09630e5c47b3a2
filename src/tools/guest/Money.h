#pragma once

#include <QString>

/// The ways in which a sum is written.
namespace Money {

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
qint64 toHundredths(double value);
/// The price of several units, without binary noise.
double times(double price, int units);

} // namespace Money
