#include "NameBench.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "CharacterIndex.h"
#include "GbkText.h"
#include "NameSearch.h"

namespace vuvu {

namespace {

constexpr int kJudgedNames = 100000;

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

// Names of two and three common characters, the same on every run, one a line in UTF-8.
QByteArray JudgedNames()
{
    std::vector<const DictionaryEntry*> common;
    for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries())
        if (entry.commonRank > 0)
            common.push_back(&entry);
    std::string gbk;
    std::uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % common.size();
    };
    for (int i = 0; i < kJudgedNames; ++i) {
        for (int c = 0; c < (i % 3 == 0 ? 2 : 3); ++c)
            gbk += common[next()]->character;
        gbk += '\n';
    }
    std::string utf8 = GbkToUtf8(gbk);
    return QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// `naming-cli judge -` over the names, from its start to its end, in milliseconds (median).
// A run that fails counts as an hour, so that its verdict fails.
double JudgeFromStdinMs(int runs)
{
    QTemporaryFile input;
    if (!input.open())
        return 3.6e6;
    input.write(JudgedNames());
    input.flush();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess judge;
        judge.setStandardInputFile(input.fileName());
        judge.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        judge.start(QString::fromUtf8(VUVU_NAMING_CLI), {QStringLiteral("judge"), QStringLiteral("-")});
        bool ok = judge.waitForFinished(60000) && judge.exitStatus() == QProcess::NormalExit && judge.exitCode() == 0;
        ms.push_back(ok ? timer.nsecsElapsed() / 1e6 : 3.6e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

void RegisterNameBenchmarks()
{
    benchmark::RegisterBenchmark("names_all_common", BM_NamesAllCommon);
    benchmark::RegisterBenchmark("names_limit_100", BM_NamesLimit100);
}

void PrintNameVerdicts(const std::function<double(const std::string&)>& ns,
                       void (*verdict)(const char* name, double measured, const char* op, double limit))
{
    double judgeMs = JudgeFromStdinMs(3);
    verdict("names_all_common_ms", ns("names_all_common") / 1e6, "<=", 200);
    verdict("names_limit_100_ms", ns("names_limit_100") / 1e6, "<=", 20);
    verdict("judge_100k_stdin_ms", judgeMs, "<=", 1000);
}

} // namespace vuvu
