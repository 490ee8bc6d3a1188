#pragma once
// A date whose hour is not known, read for each of its twelve 时辰 (子 from 00:00, 丑 from 01:00,
// ... 亥 to 22:59): what each method favours at every hour, and what at some hours only.
#include <array>
#include <vector>

#include "ChartReading.h"

namespace vuvu {

struct TwelveHours {
    std::array<ChartReading, 12> hours; // by branch, 子 first
    // By method (FavourMethod): the elements favoured at all twelve hours, and at some only.
    std::array<std::vector<Element>, 2> always, sometimes;
};

// `day` holds the year, month and day pillars of the date (its hour pillar is not used); the
// date must not be the day of a 节, on which the year and month pillars depend on the hour.
TwelveHours ReadTwelveHours(const FourPillars& day);

} // namespace vuvu
