/*
 * Registers the robustness benchmarks and their verdicts. One types a megabyte as a surname
 * through a CliSession and then queries. The others convert a megabyte from UTF-8 and from UTF-16
 * to GBK, once of 孙, which GBK holds, and once of an emoji, which it cannot. The verdicts require
 * the paste to take at most 100 ms and each outside conversion at most three times its inside one.
 */
#include "RobustnessBench.h"

#include <benchmark/benchmark.h>

#include <sstream>

#include "BenchVerdict.h"
#include "CliSession.h"
#include "GbkText.h"

namespace vuvu {

using namespace vuvu;

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::u16string MegabyteUtf16(const std::u16string& piece)
{
    std::u16string text;
    // Counts two bytes per code unit. 孙 repeats 524,288 times and the two-unit 😀 262,144 times,
    // both exactly a megabyte.
    while ((text.size() + piece.size()) * 2 <= kMegabyte)
        text += piece;
    return text;
}

// A paste far over the length of a character, typed and queried through the driver.
void BM_CliMegabytePaste(benchmark::State& state)
{
    // Each 孙a\t is five UTF-8 bytes, so Megabyte repeats it 209,715 times.
    std::string action = "type surname " + Megabyte("孙a\t");
    for (auto _ : state) {
        CliSession session(CliSession::Output::Utf8);
        std::ostringstream out, err;
        session.Run(action, out, err);
        session.Run("query", out, err);
        benchmark::DoNotOptimize(session.Dialog().Form().m_strResult.GetLength());
    }
}

void BM_Utf8ToGbk(benchmark::State& state, const char* piece)
{
    std::string text = Megabyte(piece);
    for (auto _ : state)
        benchmark::DoNotOptimize(Utf8ToGbk(text));
}

void BM_Utf16ToGbk(benchmark::State& state, const char16_t* piece)
{
    std::u16string text = MegabyteUtf16(piece);
    for (auto _ : state)
        benchmark::DoNotOptimize(Utf16ToGbk(text));
}

void RegisterRobustnessBenchmarks()
{
    benchmark::RegisterBenchmark("cli_megabyte_paste", BM_CliMegabytePaste);
    benchmark::RegisterBenchmark("utf8_to_gbk_inside", [](benchmark::State& s) { BM_Utf8ToGbk(s, "孙"); });
    benchmark::RegisterBenchmark("utf8_to_gbk_outside", [](benchmark::State& s) { BM_Utf8ToGbk(s, "😀"); });
    benchmark::RegisterBenchmark("utf16_to_gbk_inside", [](benchmark::State& s) { BM_Utf16ToGbk(s, u"孙"); });
    benchmark::RegisterBenchmark("utf16_to_gbk_outside", [](benchmark::State& s) { BM_Utf16ToGbk(s, u"😀"); });
}

void PrintRobustnessVerdicts(const BenchTimes& ns)
{
    Verdict("cli_megabyte_paste_ms", ns("cli_megabyte_paste") / 1e6, "<=", 100);
    Verdict("utf8_outside_gbk_x_inside", ns("utf8_to_gbk_outside") / ns("utf8_to_gbk_inside"), "<=", 3);
    Verdict("utf16_outside_gbk_x_inside", ns("utf16_to_gbk_outside") / ns("utf16_to_gbk_inside"), "<=", 3);
}

} // namespace

// Appends whole pieces only and never goes past kMegabyte bytes; an empty piece never ends the
// loop.
std::string Megabyte(const std::string& piece)
{
    std::string text;
    while (text.size() + piece.size() <= kMegabyte)
        text += piece;
    return text;
}

BenchGroup RobustnessTargets() { return {RegisterRobustnessBenchmarks, PrintRobustnessVerdicts}; }

} // namespace vuvu
