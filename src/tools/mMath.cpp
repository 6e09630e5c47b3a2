#include "tools/mMath.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

int mMath::mod(int value, int divisor)
{
    return value < divisor || divisor <= 0 ? value : value % divisor;
}

double mMath::degrees(double radians)
{
    return qRadiansToDegrees(radians);
}

double mMath::radians(double degrees)
{
    return qDegreesToRadians(degrees);
}

double mMath::distanceByDegrees(double lat1, double lon1, double lat2, double lon2)
{
    const auto haversine = [](double angle) { return std::pow(std::sin(radians(angle) / 2), 2); };
    const double h =
        haversine(lat2 - lat1) + std::cos(radians(lat1)) * std::cos(radians(lat2)) * haversine(lon2 - lon1);
    return 2 * EARTH_RADIUS * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}
