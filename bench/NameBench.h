#pragma once
// naming-bench's targets for naming-cli judge and names.
#include <functional>
#include <string>

namespace vuvu {

void RegisterNameBenchmarks();

// One verdict line per target: `ns` gives a registered benchmark's mean time per iteration,
// `verdict` prints the line.
void PrintNameVerdicts(const std::function<double(const std::string&)>& ns,
                       void (*verdict)(const char* name, double measured, const char* op, double limit));

} // namespace vuvu
