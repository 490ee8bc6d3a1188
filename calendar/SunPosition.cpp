#include "SunPosition.h"

#include <cmath>

#include "EarthOrbit.h"

namespace vuvu {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double kArcsecond = 1.0 / 3600;

// One term of the IAU 1980 nutation in longitude: the multiples of the arguments D, M, M', F and
// Omega, and the amplitude (a + b T) in 0.0001".
struct NutationTerm {
    signed char d, m, mp, f, omega;
    double a, b;
};

// clang-format off
// The terms of at least 0.0011"; the rest add up to well under 0.01".
const NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},       {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},        {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},          {-2, 0, 1, 0, 1, -13, 0},       {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},
};
// clang-format on

double Reduced(double degrees)
{
    double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360 : r;
}

} // namespace

double NutationInLongitude(double jde)
{
    double t = (jde - kJ2000) / 36525;
    double d = 297.85036 + t * (445267.111480 + t * (-0.0019142 + t / 189474));
    double m = 357.52772 + t * (35999.050340 + t * (-0.0001603 - t / 300000));
    double mp = 134.96298 + t * (477198.867398 + t * (0.0086972 + t / 56250));
    double f = 93.27191 + t * (483202.017538 + t * (-0.0036825 + t / 327270));
    double omega = 125.04452 + t * (-1934.136261 + t * (0.0020708 + t / 450000));
    double sum = 0;
    for (const NutationTerm& n : kNutation) {
        double argument = n.d * d + n.m * m + n.mp * mp + n.f * f + n.omega * omega;
        sum += (n.a + n.b * t) * std::sin(Reduced(argument) * kDegree);
    }
    return sum * 0.0001 * kArcsecond;
}

double ApparentSolarLongitude(double jde)
{
    double tau = (jde - kJ2000) / 365250;
    // The Sun is opposite the Earth; the VSOP87 frame is turned to FK5 by -0.09033", and the
    // light that reaches us left the Sun when it stood 20.4898"/R further back.
    double geometric = EarthLongitude(tau) / kDegree + 180 - 0.09033 * kArcsecond;
    return Reduced(geometric + NutationInLongitude(jde) - 20.4898 * kArcsecond / EarthRadius(tau));
}

} // namespace vuvu
