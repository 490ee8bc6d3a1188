#pragma once
// The benchmarks of bad and oversized input: a megabyte typed through the driver and pasted into
// the window, and text GBK cannot hold against text it can.
#include <functional>
#include <string>

void RegisterRobustnessBenchmarks();

// Prints their verdicts; `ns` gives the mean time of a benchmark by name, in nanoseconds.
void PrintRobustnessVerdicts(const std::function<double(const std::string&)>& ns);
