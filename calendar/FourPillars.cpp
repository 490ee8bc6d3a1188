#include "FourPillars.h"

#include <cmath>

#include "SolarTerms.h"
#include "SolarTime.h"
#include "SunPosition.h"

namespace vuvu {

namespace {

int Modulo(std::int64_t a, int n) { return static_cast<int>((a % n + n) % n); }

// The 甲子 of day number 0 is 49 days on: 2000-01-01, day 2451545, is 戊午 (54).
Pillar DayPillar(std::int64_t dayNumber) { return {Modulo(dayNumber + 49, 10), Modulo(dayNumber + 49, 12)}; }

} // namespace

Pillar HourPillar(int dayStem, int branch) { return {(2 * (dayStem % 5) + branch) % 10, branch}; }

FourPillars ComputePillars(const CivilTime& birth, const ChartOptions& options)
{
    double jdUt = JulianDate(birth) - options.offsetMinutes / 1440.0;

    // The solar month: 寅月 (0) from 立春 at 315°, one month every 30°.
    double longitude = ApparentSolarLongitude(DynamicalTime(jdUt));
    int month = static_cast<int>(std::floor(std::fmod(longitude - 315 + 360, 360) / 30)) % 12;
    // 子月 and 丑月 in January and February are still the year before 立春.
    int year = birth.year - (birth.month <= 2 && month >= 10 ? 1 : 0);

    FourPillars p;
    p.year = {Modulo(year - 4, 10), Modulo(year - 4, 12)};
    // 五虎遁: 甲己之年丙作首, the 寅月 of a 甲 or 己 year is 丙寅, and each two stems on, two more.
    p.month = {(2 * (p.year.stem % 5) + 2 + month) % 10, (month + 2) % 12};

    std::int64_t seconds = SecondsOf(birth);
    if (options.longitude)
        seconds += std::llround(TrueSolarShiftSeconds(jdUt, options.offsetMinutes, *options.longitude));
    p.clock = CivilTimeAt(seconds);
    std::int64_t dayNumber = JulianDayNumber(p.clock.year, p.clock.month, p.clock.day);
    bool lateZi = p.clock.hour == 23;
    p.day = DayPillar(dayNumber + (lateZi && options.lateZi == LateZi::NextDay ? 1 : 0));
    // 晚子时 is the next day's 子时.
    p.hour = HourPillar(DayPillar(dayNumber + (lateZi ? 1 : 0)).stem, (p.clock.hour + 1) / 2 % 12);
    return p;
}

} // namespace vuvu
