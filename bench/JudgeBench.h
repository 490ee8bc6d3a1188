#pragma once
// naming-bench's target of naming-cli judge as a whole program, started through Qt's QProcess,
// so only the Qt build of naming-bench has it.
#include "BenchRun.h"

namespace vuvu {

BenchGroup JudgeTargets();

} // namespace vuvu
