#pragma once
// naming-bench's targets of bad and oversized input: a megabyte typed through the driver, and
// text GBK cannot hold against text it can.
#include <string>

#include "BenchRun.h"

namespace vuvu {

// `piece` repeated up to a megabyte.
std::string Megabyte(const std::string& piece);

BenchGroup RobustnessTargets();

} // namespace vuvu
