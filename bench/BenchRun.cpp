/*
 * Registers every group's benchmarks, lets Google Benchmark run those the command line selects
 * through RecordingReporter, and then gives each group a lookup of the recorded times for its
 * verdicts. RecordingReporter prints as the console reporter does and also keeps each iteration
 * run's time by name.
 */
#include "BenchRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace vuvu {

namespace {

// Keeps the mean real time per iteration of each benchmark, in nanoseconds.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_ns[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    double Ns(const std::string& name) const
    {
        auto it = m_ns.find(name);
        return it == m_ns.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_ns;
};

} // namespace

int RunNamingBench(int argc, char** argv, const std::vector<BenchGroup>& groups)
{
    for (const BenchGroup& group : groups)
        if (group.registerBenchmarks)
            group.registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Options that Google Benchmark did not recognise end the run with status 2, before anything
    // is timed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    BenchTimes times = [&](const std::string& name) { return reporter.Ns(name); };
    for (const BenchGroup& group : groups)
        if (group.printVerdicts)
            group.printVerdicts(times);
    benchmark::Shutdown();
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle for an even count, so {1, 2, 3, 4} gives 3. The values must not be
    // empty.
    return values[values.size() / 2];
}

} // namespace vuvu
