#pragma once
// naming-bench's targets of the Qt window: 查询 to the drawn list, the start of the program, a
// megabyte pasted into a field. Only the Qt build of naming-bench has them.
#include "BenchRun.h"

namespace vuvu {

// The option that makes naming-bench the probe process of the start-up target.
inline constexpr char kStartProbe[] = "--window-start-probe";

// In the probe process: the program's start-up, the dialog shown and drawn, then "shown".
int RunStartProbe(int argc, char** argv);

BenchGroup WindowTargets();

} // namespace vuvu
