#pragma once

namespace mMath {

constexpr double EARTH_RADIUS = 6372795; ///< In metres.

/// The remainder; a value below the divisor, a negative one too, comes back unchanged.
int mod(int value, int divisor);
double degrees(double radians);
double radians(double degrees);
/// The great-circle distance in metres.
double distanceByDegrees(double lat1, double lon1, double lat2, double lon2);

} // namespace mMath
