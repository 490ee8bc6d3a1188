#pragma once
// The birth chart that the chooser shows beside its filters, from the date, time and place the
// family typed: the chart as bazi gives it, or what is wrong, in the page's words, beside the
// field it is about.
#include <string>
#include <string_view>

namespace vuvu {

// The chart as bazi --format json prints it (UTF-8), or {"field": "date", "time" or
// "longitude", "message": "..."}. An empty longitude reads the day and hour by the clock; an
// empty time gives the chart of the date alone, its hour pillar null.
std::string BirthChartAnswer(std::string_view date, std::string_view time, std::string_view longitude,
                             bool lateZiSameDay);

} // namespace vuvu
