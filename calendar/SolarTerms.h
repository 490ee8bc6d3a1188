#pragma once
// The twelve 节 that begin the months of the solar year, from 小寒 (285°) to 大雪 (255°): the
// moments the Sun's apparent longitude reaches 285° + 30° k.
namespace vuvu {

constexpr int kJieCount = 12;
// The 节 that begins the year, 立春 (315°).
constexpr int kSpringBegins = 1;

// The Sun's apparent longitude at 节 `jie` (0 = 小寒 ... 11 = 大雪), in degrees.
double JieLongitude(int jie);
// The Julian date (UT) of 节 `jie` of the Gregorian year `year`.
double JieMoment(int year, int jie);
// The Julian date in dynamical time of a Julian date in UT, and back.
double DynamicalTime(double jdUt);
double UniversalTime(double jde);

} // namespace vuvu
