#pragma once
// How naming-bench runs: every group registers its Google Benchmark functions, the benchmarks
// run, then every group prints its verdict lines from their mean times.
#include <functional>
#include <string>
#include <vector>

namespace vuvu {

// The mean real time per iteration of a registered benchmark, in nanoseconds (0 if it did not run).
using BenchTimes = std::function<double(const std::string& name)>;

// The targets of one part of the program. Either function may be empty.
struct BenchGroup {
    std::function<void()> registerBenchmarks;
    std::function<void(const BenchTimes&)> printVerdicts;
};

// Runs the groups' benchmarks with the command line's options, then prints a blank line and the
// groups' verdicts in their order. Returns main's exit status.
int RunNamingBench(int argc, char** argv, const std::vector<BenchGroup>& groups);

// The middle value of a few timed runs of something too slow to give to Google Benchmark.
double Median(std::vector<double> values);

} // namespace vuvu
