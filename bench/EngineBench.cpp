/*
 * Measures the form's handlers without a window. MemoryDialog stands in for the dialog, typed text
 * goes through Type, and 查询 goes through ClickQuery. Each result is set against one memchr over
 * the stroke dictionary or against WriteReferenceList's writing of the same list. TheLongestList
 * searches every candidate list once, at registration, so its line prints before the runs and its
 * search time falls outside every benchmark. PrintEngineVerdicts turns the recorded times into
 * ratios and absolute limits, with wider limits on the Windows build.
 */
#include "EngineBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "BenchVerdict.h"
#include "EveryList.h"
#include "GbkText.h"
#include "MemoryDialog.h"
#include "Query.h"
#include "ReportBuffer.h"
#include "StrokeDict.h"

namespace vuvu {

namespace {

LongestList FindLongestList()
{
    // Starts at length 0, so the first non-empty list replaces it; the strict > keeps the earliest
    // of lists with equal length.
    LongestList best{{0, 1, 0, 0}, 0};
    for (const ReferenceList& list : EveryCandidateList())
        if (std::size_t length = EngineList(list).size(); length > best.length)
            best = {list, length};
    return best;
}

void BM_MemchrDictionary(benchmark::State& state)
{
    for (auto _ : state) {
        // One full scan of the dictionary, the yardstick that the keystroke ratios divide by.
        const void* hit = std::memchr(g_szStrokeDict, '\x01', g_nStrokeDictLength);
        benchmark::DoNotOptimize(hit);
    }
}

void Keystroke(benchmark::State& state, const char* utf8)
{
    // The character is converted to GBK once, outside the timed loop.
    std::string character = *Utf8ToGbk(utf8);
    MemoryDialog dialog;
    for (auto _ : state) {
        dialog.Type(IDC_GIVEN1, character);
        benchmark::DoNotOptimize(dialog.Form().m_nGiven1Strokes);
    }
}

void SetUpLongestList(MemoryDialog& dialog)
{
    // PrepareList sets doubleName from the list's kind, so only kind 0 clears it.
    bool doubleName = true;
    PrepareList(
        TheLongestList().list, [&](int id, const std::string& text) { dialog.Type(id, text); }, doubleName);
    dialog.SetDoubleName(doubleName);
}

// The query alone, as the reference is the list alone: a view whose write-back costs nothing.
class NullView : public NamingView {
public:
    void ReadForm() override {}
    void WriteForm() override {}
    bool IsDoubleNameTicked() const override { return true; }
    void EnableGiven2(bool) override {}
};

void BM_QueryLongestList(benchmark::State& state)
{
    MemoryDialog dialog;
    SetUpLongestList(dialog);
    // A copy of the prepared form, so the loop times OnQuery alone, with a view whose reads and
    // writes do nothing. The same form carries over from one call to the next.
    NamingForm form = dialog.Form();
    NullView view;
    for (auto _ : state) {
        OnQuery(form, view);
        benchmark::DoNotOptimize(form.m_strResult.GetLength());
    }
}

void BM_ReferenceLongestList(benchmark::State& state)
{
    // Static, so the two large buffers sit neither on the stack nor in the timed loop. The report
    // is cleared before each writing, as a fresh buffer would be.
    static char report[kReportBufferSize], scratch[kReportBufferSize];
    for (auto _ : state) {
        std::memset(report, 0, sizeof report);
        benchmark::DoNotOptimize(WriteReferenceList(TheLongestList().list, report, scratch));
    }
}

void BM_QueryDoubleName(benchmark::State& state)
{
    // Nothing is typed, so every click queries the dialog's initial form.
    MemoryDialog dialog;
    for (auto _ : state) {
        dialog.ClickQuery();
        benchmark::DoNotOptimize(dialog.Form().m_strResult.GetLength());
    }
}

void BM_QueryLengthCheckFails(benchmark::State& state)
{
    MemoryDialog dialog;
    // Two characters go into the first given-name field once, before the loop, and every click
    // queries that same form.
    dialog.Type(IDC_GIVEN1, *Utf8ToGbk("行者"));
    for (auto _ : state) {
        dialog.ClickQuery();
        benchmark::DoNotOptimize(dialog.Form().m_strResult.GetLength());
    }
}

void RegisterEngineBenchmarks()
{
    // Finds and prints the longest list now, before any benchmark runs, so that none of them times
    // the search.
    TheLongestList();
    benchmark::RegisterBenchmark("memchr_dictionary", BM_MemchrDictionary);
    benchmark::RegisterBenchmark("keystroke_accepted", [](benchmark::State& s) { Keystroke(s, "馕"); });
    benchmark::RegisterBenchmark("keystroke_refused", [](benchmark::State& s) { Keystroke(s, "龍"); });
    benchmark::RegisterBenchmark("query_longest_list", BM_QueryLongestList);
    benchmark::RegisterBenchmark("reference_longest_list", BM_ReferenceLongestList);
    benchmark::RegisterBenchmark("query_double_name", BM_QueryDoubleName);
    benchmark::RegisterBenchmark("query_length_fails", BM_QueryLengthCheckFails);
}

// The Windows build runs under Wine here, where a keystroke or a query is mostly Wine's C runtime
// (its memchr is a byte loop, its calloc of the report buffer some 350 µs): the ratio targets
// measure our code there, and the absolute ones are held to what the user notices, one frame.
#ifdef _WIN32
constexpr double kKeystrokeLimitUs = 16000;
constexpr double kQueryLimitMs = 16;
#else
constexpr double kKeystrokeLimitUs = 20;
constexpr double kQueryLimitMs = 1;
#endif

void PrintEngineVerdicts(const BenchTimes& ns)
{
    // Dividing by times from the same run cancels out the machine's speed.
    double memchrNs = ns("memchr_dictionary");
    double listNs = ns("query_longest_list");
    Verdict("keystroke_accepted_x_memchr", ns("keystroke_accepted") / memchrNs, "<=", 5);
    Verdict("keystroke_refused_x_memchr", ns("keystroke_refused") / memchrNs, "<=", 5);
    Verdict("keystroke_accepted_us", ns("keystroke_accepted") / 1e3, "<=", kKeystrokeLimitUs);
    Verdict("keystroke_refused_us", ns("keystroke_refused") / 1e3, "<=", kKeystrokeLimitUs);
    // At least 20: the reference writing must take twenty times as long as the engine's query of
    // the same list.
    Verdict("reference_x_longest_list", ns("reference_longest_list") / listNs, ">=", 20);
    Verdict("longest_list_ms", listNs / 1e6, "<=", kQueryLimitMs);
    Verdict("double_name_ms", ns("query_double_name") / 1e6, "<=", kQueryLimitMs);
    Verdict("length_check_ms", ns("query_length_fails") / 1e6, "<=", kQueryLimitMs);
}

} // namespace

const LongestList& TheLongestList()
{
    // Function-local static, so the lambda runs, and prints, on the first call only; later calls
    // return the same object.
    static const LongestList longest = [] {
        LongestList found = FindLongestList();
        // At most one of given1 and given2 is non-zero for any list, so max gives that count, or 0
        // when both are 0.
        std::printf("longest list: kind %d, surname %d strokes, other %d strokes: %zu bytes\n", found.list.kind,
                    found.list.surname, std::max(found.list.given1, found.list.given2), found.length);
        return found;
    }();
    return longest;
}

std::string CharacterWithStrokes(int n)
{
    // The header line of n, then the first token of the group.
    std::string_view text = StrokeDictText();
    char header[8];
    int length = std::snprintf(header, sizeof header, "%d\n", n);
    std::size_t at = 0;
    // Steps line by line from the start until a line begins with the header; for n = 12 the header
    // is "12\n" and length is 3.
    while (text.compare(at, static_cast<std::size_t>(length), header, static_cast<std::size_t>(length)) != 0)
        at = text.find('\n', at) + 1;
    // The two bytes after the header are the first character of the group, a GBK character taking
    // two bytes.
    return std::string(text.substr(at + static_cast<std::size_t>(length), 2));
}

BenchGroup EngineTargets() { return {RegisterEngineBenchmarks, PrintEngineVerdicts}; }

} // namespace vuvu
