#include "NameBench.h"

#include <benchmark/benchmark.h>

#include <string>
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

// The same with the sound and 三才 filters on, which split each stroke group by tone.
void BM_NamesAllCommonFiltered(benchmark::State& state)
{
    NameQuery query = SampleQuery(0);
    query.variedTones = true;
    query.endTone = EndTone::Level;
    query.sancai = true;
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

// Every name for 孙 drawn from the lines of three works, as names --from 诗经,楚辞,唐诗三百首 lists
// them; the lines are gathered once, as the command does before its search.
void BM_NamesFromClassics(benchmark::State& state)
{
    NameQuery query = SampleQuery(0);
    std::vector<std::string> works;
    for (const char* work : {"诗经", "楚辞", "唐诗三百首"})
        works.push_back(*Utf8ToGbk(work));
    std::vector<PoemLine> lines;
    for (const std::string& work : works)
        ForEachPoemLine(PoetryLinesText(), [&](const PoemLine& l) {
            if (l.work == work)
                lines.push_back(l);
        });
    for (auto _ : state) {
        std::vector<SourcedName> names = FindSourcedNames(CharacterIndex::BuiltIn(), query, lines);
        benchmark::DoNotOptimize(names.data());
        state.counters["names"] = static_cast<double>(names.size());
    }
}

void RegisterNameBenchmarks()
{
    benchmark::RegisterBenchmark("names_all_common", BM_NamesAllCommon);
    benchmark::RegisterBenchmark("names_all_common_filtered", BM_NamesAllCommonFiltered);
    benchmark::RegisterBenchmark("names_limit_100", BM_NamesLimit100);
    benchmark::RegisterBenchmark("names_from_classics", BM_NamesFromClassics);
}

void PrintNameVerdicts(const BenchTimes& ns)
{
    Verdict("names_all_common_ms", ns("names_all_common") / 1e6, "<=", 200);
    Verdict("names_all_common_filtered_ms", ns("names_all_common_filtered") / 1e6, "<=", 200);
    Verdict("names_limit_100_ms", ns("names_limit_100") / 1e6, "<=", 20);
    Verdict("names_from_classics_ms", ns("names_from_classics") / 1e6, "<=", 300);
}

} // namespace

BenchGroup NameTargets() { return {RegisterNameBenchmarks, PrintNameVerdicts}; }

} // namespace vuvu
