/*
 * Turns Gregorian clock times into seconds from 0:00 of Julian day number 0 and back, and into the
 * astronomical Julian date; SecondsOf and CivilTimeAt invert each other, so shifting a time is
 * adding seconds.
 */
#include "CivilTime.h"

namespace vuvu {

namespace {

constexpr std::int64_t kDay = 86400;

// Rounds toward minus infinity, so that times before day number 0 still split into day and second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

} // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t JulianDayNumber(int year, int month, int day)
{
    // January and February count as months 13 and 14 of the year before, putting the leap day
    // last; for 2000-01-01, a is 1, y 6799, m 10, and the sum is 2451545.
    std::int64_t a = (14 - month) / 12;
    std::int64_t y = year + 4800 - a;
    std::int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

std::int64_t SecondsOf(const CivilTime& t)
{
    return JulianDayNumber(t.year, t.month, t.day) * kDay + t.hour * 3600 + t.minute * 60 + t.second;
}

CivilTime CivilTimeAt(std::int64_t seconds)
{
    std::int64_t j = FloorDiv(seconds, kDay);
    // rest is always in [0, 86400): seconds -1 gives j -1 and rest 86399, 23:59:59 of the day
    // before.
    std::int64_t rest = seconds - j * kDay;
    std::int64_t f = j + 1401 + (((4 * j + 274277) / 146097) * 3) / 4 - 38;
    std::int64_t e = 4 * f + 3;
    std::int64_t h = 5 * ((e % 1461) / 4) + 2;
    CivilTime t;
    t.day = static_cast<int>((h % 153) / 5 + 1);
    t.month = static_cast<int>((h / 153 + 2) % 12 + 1);
    t.year = static_cast<int>(e / 1461 - 4716 + (14 - t.month) / 12);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

double JulianDate(const CivilTime& t)
{
    // Subtracting 0.5 moves from the noon start of the day number to the midnight start of the
    // date.
    return static_cast<double>(JulianDayNumber(t.year, t.month, t.day)) - 0.5 +
           (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
}

} // namespace vuvu
