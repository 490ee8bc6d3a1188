#pragma once
// A date and time of the Gregorian calendar as a clock shows it, and the day count behind it.
#include <cstdint>

namespace vuvu {

struct CivilTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// The Julian day number of the day that begins at noon of the date (2000-01-01 is 2451545).
std::int64_t JulianDayNumber(int year, int month, int day);
// Seconds from 0:00 of day number 0, so that shifting a clock time is plain addition.
std::int64_t SecondsOf(const CivilTime& time);
CivilTime CivilTimeAt(std::int64_t seconds);
// The astronomical Julian date of the clock time (the day starts at noon), read as UT.
double JulianDate(const CivilTime& time);

} // namespace vuvu
