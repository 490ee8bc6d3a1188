#pragma once
// naming-bench's targets of the birth chart behind naming-cli bazi and names --birth: one chart
// in full with both methods, and a date alone read at its twelve 时辰.
#include "BenchRun.h"

namespace vuvu {

BenchGroup CalendarTargets();

} // namespace vuvu
