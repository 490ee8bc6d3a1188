#pragma once
// The birth chart as bazi prints it (GBK): one TSV row under a header, or one JSON object with
// pillars, elements, counts, missing, zodiac, zodiac_from, late_zi, birth, offset and solar_time.
#include <string>

#include "CivilTime.h"
#include "FourPillars.h"

namespace vuvu {

// With `hourKnown` false, `birth` is a date alone: the hour pillar is unknown (JSON null, an
// empty TSV field), its characters out of the counts and the missing elements, and the day is the
// clock's (true solar time needs the time of day). See DayOfJie first: the year and month
// pillars of a day on which a 节 falls are not known without the time.
std::string BirthChartText(const CivilTime& birth, const ChartOptions& chart, bool json, bool hourKnown = true);

// The moment (the clock's time of day, "HH:MM") at which the month pillar changes on the day of
// `date`, a 节; empty when it changes on another day.
std::string DayOfJie(const CivilTime& date, const ChartOptions& chart);

} // namespace vuvu
