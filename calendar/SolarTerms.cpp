#include "SolarTerms.h"

#include <cmath>

#include "CivilTime.h"
#include "DeltaT.h"
#include "SunPosition.h"

namespace vuvu {

namespace {

double YearOf(double jd) { return 2000 + (jd - kJ2000) / 365.25; }

} // namespace

double JieLongitude(int jie) { return std::fmod(285.0 + 30.0 * jie, 360.0); }

double DynamicalTime(double jdUt) { return jdUt + DeltaTSeconds(YearOf(jdUt)) / 86400; }

double UniversalTime(double jde)
{
    // ΔT changes by well under a second a day, so its value at the TT date serves.
    return jde - DeltaTSeconds(YearOf(jde)) / 86400;
}

double JieMoment(int year, int jie)
{
    // 小寒 falls on January 5 or 6 and each 节 about 30.44 days after the one before; Newton's
    // steps with the Sun's mean daily motion then close in on the moment.
    double jde = static_cast<double>(JulianDayNumber(year, 1, 6)) + 30.4369 * jie;
    double target = JieLongitude(jie);
    for (int step = 0; step < 10; ++step) {
        double behind = std::remainder(target - ApparentSolarLongitude(jde), 360.0);
        jde += behind * (365.2422 / 360);
        if (std::fabs(behind) < 1e-8)
            break;
    }
    return UniversalTime(jde);
}

} // namespace vuvu
