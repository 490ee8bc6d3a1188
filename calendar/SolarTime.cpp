#include "SolarTime.h"

#include <cmath>

#include "SolarTerms.h"
#include "SunPosition.h"

namespace vuvu {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

} // namespace

double EquationOfTimeMinutes(double jde)
{
    // Smart's series, as Meeus gives it: good to a few seconds.
    double t = (jde - kJ2000) / 36525;
    double l0 = (280.46646 + t * (36000.76983 + t * 0.0003032)) * kDegree;
    double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    double e = 0.016708634 - t * (0.000042037 + t * 0.0000001267);
    double obliquity = (23.4392911 - t * (0.0130042 + t * (1.64e-7 - t * 5.04e-7))) * kDegree;
    double y = std::tan(obliquity / 2);
    y *= y;
    double radians = y * std::sin(2 * l0) - 2 * e * std::sin(m) + 4 * e * y * std::sin(m) * std::cos(2 * l0) -
                     0.5 * y * y * std::sin(4 * l0) - 1.25 * e * e * std::sin(2 * m);
    return radians / kDegree * 4;
}

double TrueSolarShiftSeconds(double jdUt, int offsetMinutes, double longitude)
{
    // Local mean time runs 4 minutes ahead of UT for each degree east; the zone's clock runs
    // `offsetMinutes` ahead.
    double meanShift = (longitude * 4 - offsetMinutes) * 60;
    return meanShift + EquationOfTimeMinutes(DynamicalTime(jdUt)) * 60;
}

} // namespace vuvu
