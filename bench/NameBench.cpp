#include "NameBench.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchVerdict.h"
#include "CharacterIndex.h"
#include "GbkText.h"
#include "NameSearch.h"

namespace vuvu {

namespace {

// The sample name's surname, for every search.
NameQuery SampleQuery(std::size_t limit)
{
    NameQuery query;
    query.surname = CharacterIndex::BuiltIn().Find(*Utf8ToGbk("孙"));
    query.limit = limit;
    return query;
}

void BM_NamesAllCommon(benchmark::State& state)
{
    NameQuery query = SampleQuery(0);
    for (auto _ : state) {
        std::vector<FoundName> names = FindNames(CharacterIndex::BuiltIn(), query);
        benchmark::DoNotOptimize(names.data());
        state.counters["names"] = static_cast<double>(names.size());
    }
}

void BM_NamesLimit100(benchmark::State& state)
{
    NameQuery query = SampleQuery(100);
    for (auto _ : state) {
        std::vector<FoundName> names = FindNames(CharacterIndex::BuiltIn(), query);
        benchmark::DoNotOptimize(names.data());
    }
}

void RegisterNameBenchmarks()
{
    benchmark::RegisterBenchmark("names_all_common", BM_NamesAllCommon);
    benchmark::RegisterBenchmark("names_limit_100", BM_NamesLimit100);
}

void PrintNameVerdicts(const BenchTimes& ns)
{
    Verdict("names_all_common_ms", ns("names_all_common") / 1e6, "<=", 200);
    Verdict("names_limit_100_ms", ns("names_limit_100") / 1e6, "<=", 20);
}

} // namespace

BenchGroup NameTargets() { return {RegisterNameBenchmarks, PrintNameVerdicts}; }

} // namespace vuvu
