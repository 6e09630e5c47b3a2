#pragma once

#include "models/Json.h"

#include <QString>

#include <concepts>

/// Sums held in whole kopecks, and the ways in which a sum is written.
namespace Money {

using Kopecks = ::Kopecks;

/// 100 or 99.90.
QString toPrice(Kopecks sum);
/// 100.00 or 99.90.
QString withTwoDecimals(Kopecks sum);
/// 100 or 99.9.
QString shortest(Kopecks sum);
/// A written sum, a blank and the currency sign; the sum alone when there is no sign.
QString withSign(const QString &sum, const QString &currency);
/// `toPrice` with the currency sign.
QString priceWithSign(Kopecks sum, const QString &currency);
/// The sum less a discount in whole percent, rounded to the nearest kopeck with a half going up. Past the reading of a
/// price, the one place where money is rounded, so that a sum is the same wherever it is shown or sent. Any sum that
/// 64 bits hold is taken, with nothing multiplied past it.
Kopecks lessPercent(Kopecks sum, int percent);
/// A unit's price, with its options, held within `Json::MAX_PRICE` either way, as a price read is.
Kopecks bounded(Kopecks price);

// A sum in roubles would be rounded again in the writing: it has to become kopecks where it is read.
QString toPrice(std::floating_point auto) = delete;
QString withTwoDecimals(std::floating_point auto) = delete;
QString shortest(std::floating_point auto) = delete;
QString priceWithSign(std::floating_point auto, const QString &) = delete;

} // namespace Money
