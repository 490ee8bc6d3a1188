#include "DeltaT.h"

#include <cstddef>

namespace vuvu {

namespace {

// ΔT at 0h UT on 1 January of each year from 1973 to 2026, in seconds, as the U.S. Naval
// Observatory publishes it for the IERS Rapid Service/Prediction Center (the file deltat.data of
// maia.usno.navy.mil/ser7, TT - UT1 from the observed UT1 - UTC, TAI - UTC and TT = TAI +
// 32.184 s), read from its issue of spring 2026. Since 1973 ΔT is measured, not fitted: the
// polynomials of Espenak and Meeus gave 73.9 s for 2024, where 69.18 s was observed, and so put
// every 节 after 2020 several seconds early.
constexpr int kFirstObserved = 1973;
// clang-format off
// One year a value, ten a line, so that a year's value is found by counting.
constexpr double kObserved[] = {
    43.4724, 44.4841, 45.4761, 46.4567, 47.5214, 48.5344, 49.5861, 50.5387, 51.3808, 52.1668, // 1973-1982
    52.9565, 53.7882, 54.3427, 54.8713, 55.3222, 55.8197, 56.3000, 56.8553, 57.5653, 58.3092, // 1983-1992
    59.1218, 59.9845, 60.7853, 61.6287, 62.2950, 62.9659, 63.4673, 63.8285, 64.0908, 64.2998, // 1993-2002
    64.4734, 64.5736, 64.6876, 64.8452, 65.1464, 65.4573, 65.7768, 66.0699, 66.3246, 66.6030, // 2003-2012
    66.9069, 67.2810, 67.6439, 68.1024, 68.5927, 68.9676, 69.2202, 69.3612, 69.3594, 69.2945, // 2013-2022
    69.2039, 69.1752, 69.1377, 69.1099,                                                       // 2023-2026
};
// clang-format on
constexpr std::size_t kObservedCount = sizeof kObserved / sizeof kObserved[0];
constexpr double kLastObserved = kFirstObserved + static_cast<double>(kObservedCount - 1);

// Espenak and Meeus (2006) for the years after 2050: the Earth's slowing by the tides, the
// long-term parabola, with a term that joins it to the present.
double LongTerm(double y)
{
    double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

// Past the last observation ΔT is a guess. It starts where the last observed value is, level
// (ΔT has hardly moved since 2019), and bends up to meet the long-term parabola in 2100, the
// last year of the calendar: within a second of the observation for the first years, which is
// what a birth time near a 节 needs; no better than any forecast by 2100.
double AfterLastObserved(double y)
{
    constexpr double kMeet = 2100;
    double last = kObserved[kObservedCount - 1];
    if (y >= kMeet)
        return LongTerm(y);
    double span = kMeet - kLastObserved, t = y - kLastObserved;
    return last + (LongTerm(kMeet) - last) * (t / span) * (t / span);
}

} // namespace

double DeltaTSeconds(double y)
{
    if (y < 1920) {
        double t = y - 1900;
        return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197)));
    }
    if (y < 1941) {
        double t = y - 1920;
        return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936));
    }
    if (y < 1961) {
        double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < kFirstObserved) {
        double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y >= kLastObserved)
        return AfterLastObserved(y);
    // Between two observations, on the straight line joining them.
    double at = y - kFirstObserved;
    std::size_t i = static_cast<std::size_t>(at);
    double f = at - static_cast<double>(i);
    return kObserved[i] + (kObserved[i + 1] - kObserved[i]) * f;
}

} // namespace vuvu
