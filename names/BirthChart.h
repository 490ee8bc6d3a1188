#pragma once
// The birth chart as bazi prints it (GBK): one TSV row under a header, or one JSON object with
// pillars, elements, counts, missing, zodiac, zodiac_from, late_zi, birth, offset and solar_time.
#include <string>

#include "CivilTime.h"
#include "FourPillars.h"

namespace vuvu {

std::string BirthChartText(const CivilTime& birth, const ChartOptions& chart, bool json);

} // namespace vuvu
