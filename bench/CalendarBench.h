#pragma once
// naming-bench's target of the birth chart behind naming-cli bazi and names --birth.
#include "BenchRun.h"

namespace vuvu {

BenchGroup CalendarTargets();

} // namespace vuvu
