#include "NameBench.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchVerdict.h"
#include "CharacterIndex.h"
#include "FullName.h"
#include "GbkText.h"
#include "NameCautions.h"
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

// The same as names searches by default: with the names that draw a 谐音 or 词语 caution left out.
void BM_NamesAllCommonCautioned(benchmark::State& state)
{
    NameQuery query = SampleQuery(0);
    CautionFilter filter(NameCautions::BuiltIn(), *query.surname, nullptr);
    query.filter = &filter;
    for (auto _ : state) {
        std::vector<FoundName> names = FindNames(CharacterIndex::BuiltIn(), query);
        benchmark::DoNotOptimize(names.data());
        state.counters["names"] = static_cast<double>(names.size());
    }
}

// Every caution of one name, as judge writes them, over names of three common characters with
// surnames that change from name to name: the time per name.
void BM_NameCautions(benchmark::State& state)
{
    std::vector<const DictionaryEntry*> common;
    for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries())
        if (entry.commonRank > 0)
            common.push_back(&entry);
    std::vector<FullName> names(4096);
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return common[(seed >> 8) % common.size()];
    };
    for (FullName& name : names) {
        name.surname[0] = next();
        name.given[0] = next();
        name.given[1] = next();
    }
    std::vector<std::string> cautions;
    for (auto _ : state)
        for (const FullName& name : names) {
            cautions.clear();
            NameCautions::BuiltIn().Collect(name, cautions);
            benchmark::DoNotOptimize(cautions.data());
        }
}

void RegisterNameBenchmarks()
{
    benchmark::RegisterBenchmark("names_all_common_cautioned", BM_NamesAllCommonCautioned);
    benchmark::RegisterBenchmark("name_cautions_4096", BM_NameCautions);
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
    Verdict("names_all_common_cautioned_ms", ns("names_all_common_cautioned") / 1e6, "<=", 200);
    Verdict("name_cautions_us", ns("name_cautions_4096") / 4096 / 1e3, "<=", 2);
}

} // namespace

BenchGroup NameTargets() { return {RegisterNameBenchmarks, PrintNameVerdicts}; }

} // namespace vuvu
