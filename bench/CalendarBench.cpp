#include "CalendarBench.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchVerdict.h"
#include "BirthChart.h"
#include "ChartReading.h"
#include "FourPillars.h"

namespace vuvu {

namespace {

// Birth times spread over 1900 to 2100, the same on every run, a quarter of them by true solar
// time, so that no chart is a repeat of the one before.
std::vector<std::pair<CivilTime, ChartOptions>> BirthTimes()
{
    std::vector<std::pair<CivilTime, ChartOptions>> times;
    for (int i = 0; i < 1024; ++i) {
        CivilTime t{.year = 1900 + i * 37 % 201,
                    .month = 1 + i * 5 % 12,
                    .day = 1 + i * 11 % 28,
                    .hour = i * 7 % 24,
                    .minute = i * 13 % 60};
        ChartOptions options;
        if (i % 4 == 0)
            options.longitude = 75.0 + i % 60;
        times.emplace_back(t, options);
    }
    return times;
}

void BM_Chart(benchmark::State& state)
{
    const auto times = BirthTimes();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [birth, options] = times[i++ % times.size()];
        ChartReading reading = ReadChart(ComputePillars(birth, options));
        benchmark::DoNotOptimize(reading.fuyi.data());
    }
}

// A date alone as bazi answers it: whether a 节 falls on it, then the chart in full at each of
// its twelve 时辰 with both methods, written as JSON.
void BM_DateAlone(benchmark::State& state)
{
    const auto times = BirthTimes();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [birth, options] = times[i++ % times.size()];
        ChartOptions clock = options;
        clock.longitude.reset();
        std::string text = DayOfJie(birth, clock);
        if (text.empty())
            text = BirthChartText(birth, clock, true, false);
        benchmark::DoNotOptimize(text.data());
    }
}

void RegisterCalendarBenchmarks()
{
    benchmark::RegisterBenchmark("birth_chart", BM_Chart);
    benchmark::RegisterBenchmark("date_alone_twelve_hours", BM_DateAlone);
}

void PrintCalendarVerdicts(const BenchTimes& ns)
{
    Verdict("birth_chart_us", ns("birth_chart") / 1e3, "<=", 50);
    Verdict("date_alone_twelve_hours_us", ns("date_alone_twelve_hours") / 1e3, "<=", 500);
}

} // namespace

BenchGroup CalendarTargets() { return {RegisterCalendarBenchmarks, PrintCalendarVerdicts}; }

} // namespace vuvu
