#pragma once
// naming-bench's targets of naming-cli names as a whole program writing every row to /dev/null:
// the time of all the names of 孙 over the common characters in TSV and in JSON, and the peak
// memory of all the names over the whole dictionary. Started with posix_spawn and reaped with
// wait4, which gives the child's own peak memory, so only the Linux build has them.
#include "BenchRun.h"

namespace vuvu {

BenchGroup NamesCliTargets();

} // namespace vuvu
