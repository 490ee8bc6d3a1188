#pragma once
// naming-bench's targets of the names search behind naming-cli names.
#include "BenchRun.h"

namespace vuvu {

BenchGroup NameTargets();

} // namespace vuvu
