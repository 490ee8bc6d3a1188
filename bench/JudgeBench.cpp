#include "JudgeBench.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "BenchVerdict.h"
#include "CharacterIndex.h"
#include "GbkText.h"

namespace vuvu {

namespace {

constexpr int kJudgedNames = 100000;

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
    return Median(ms);
}

void PrintJudgeVerdicts(const BenchTimes&)
{
    // Once only where the targets are only checked to run (VUVU_BENCH_QUICK).
    Verdict("judge_100k_stdin_ms", JudgeFromStdinMs(std::getenv("VUVU_BENCH_QUICK") ? 1 : 3), "<=", 1000);
}

} // namespace

BenchGroup JudgeTargets() { return {nullptr, PrintJudgeVerdicts}; }

} // namespace vuvu
