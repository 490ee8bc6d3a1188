// naming-bench: how fast the tool answers, as ratios inside one run, with a verdict per target.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchVerdict.h"
#include "CNamingApp.h"
#include "CNamingDlg.h"
#include "CandidateLists.h"
#include "MemoryDialog.h"
#include "NameBench.h"
#include "Query.h"
#include "ReferenceList.h"
#include "ReportBuffer.h"
#include "RobustnessBench.h"
#include "GbkText.h"
#include "StrokeDict.h"
#include "resource.h"

namespace {

// The first dictionary character of stroke group n.
std::string CharacterWithStrokes(int n)
{
    // The header line of n, then the first token of the group.
    std::string_view text = StrokeDictText();
    char header[8];
    int length = std::snprintf(header, sizeof header, "%d\n", n);
    std::size_t at = 0;
    while (text.compare(at, static_cast<std::size_t>(length), header, static_cast<std::size_t>(length)) != 0)
        at = text.find('\n', at) + 1;
    return std::string(text.substr(at + static_cast<std::size_t>(length), 2));
}

struct LongestList {
    ReferenceList list;
    std::size_t length;
};

// The list with the most text that any name with a missing character produces.
LongestList FindLongestList()
{
    LongestList best{{0, 1, 0, 0}, 0};
    for (int kind = 0; kind < 4; ++kind) {
        for (int s = 1; s <= 30; ++s) {
            for (int other = 1; other <= (kind >= 2 ? 30 : 1); ++other) {
                NamingForm form;
                form.m_nSurnameStrokes = s;
                form.m_nGiven1Strokes = kind == 3 ? other : 0;
                form.m_nGiven2Strokes = kind == 2 ? other : 0;
                ReportBuffer buffer;
                void (*write[])(NamingForm&, ReportText&) = {WriteSingleNameCandidates, WriteSurnameOnlyCandidates,
                                                            WriteFirstCharacterCandidates,
                                                            WriteSecondCharacterCandidates};
                write[kind](form, buffer.Text());
                if (buffer.Text().Length() > best.length)
                    best = {{kind, s, form.m_nGiven1Strokes == 31 ? 0 : form.m_nGiven1Strokes,
                             form.m_nGiven2Strokes == 31 ? 0 : form.m_nGiven2Strokes},
                            buffer.Text().Length()};
            }
        }
    }
    return best;
}

// Types the name of a list into a dialog, as a user would before pressing 查询.
template <typename Dialog>
void PrepareList(const ReferenceList& list, Dialog&& type, bool& doubleName)
{
    doubleName = list.kind != 0;
    type(IDC_SURNAME, CharacterWithStrokes(list.surname));
    type(IDC_GIVEN1, list.kind == 3 ? CharacterWithStrokes(list.given1) : std::string());
    type(IDC_GIVEN2, list.kind == 2 ? CharacterWithStrokes(list.given2) : std::string());
}

LongestList g_longest;

void BM_MemchrDictionary(benchmark::State& state)
{
    for (auto _ : state) {
        const void* hit = std::memchr(g_szStrokeDict, '\x01', g_nStrokeDictLength);
        benchmark::DoNotOptimize(hit);
    }
}

void Keystroke(benchmark::State& state, const char* utf8)
{
    std::string character = *Utf8ToGbk(utf8);
    MemoryDialog dialog;
    for (auto _ : state) {
        dialog.Type(IDC_GIVEN1, character);
        benchmark::DoNotOptimize(dialog.Form().m_nGiven1Strokes);
    }
}

void SetUpLongestList(MemoryDialog& dialog)
{
    bool doubleName = true;
    PrepareList(g_longest.list, [&](int id, const std::string& text) { dialog.Type(id, text); }, doubleName);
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
    NamingForm form = dialog.Form();
    NullView view;
    for (auto _ : state) {
        OnQuery(form, view);
        benchmark::DoNotOptimize(form.m_strResult.GetLength());
    }
}

void BM_ReferenceLongestList(benchmark::State& state)
{
    static char report[kReportBufferSize], scratch[kReportBufferSize];
    for (auto _ : state) {
        std::memset(report, 0, sizeof report);
        benchmark::DoNotOptimize(WriteReferenceList(g_longest.list, report, scratch));
    }
}

void BM_QueryDoubleName(benchmark::State& state)
{
    MemoryDialog dialog;
    for (auto _ : state) {
        dialog.ClickQuery();
        benchmark::DoNotOptimize(dialog.Form().m_strResult.GetLength());
    }
}

void BM_QueryLengthCheckFails(benchmark::State& state)
{
    MemoryDialog dialog;
    dialog.Type(IDC_GIVEN1, *Utf8ToGbk("行者"));
    for (auto _ : state) {
        dialog.ClickQuery();
        benchmark::DoNotOptimize(dialog.Form().m_strResult.GetLength());
    }
}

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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From the 查询 click to the result box holding the longest list, in milliseconds.
double WindowQueryMs(int runs)
{
    CNamingDlg dialog;
    dialog.Create();
    auto widget = [&](int id) { return reinterpret_cast<QWidget*>(dialog.GetDlgItem(id)->GetSafeHwnd()); };
    bool doubleName = true;
    PrepareList(g_longest.list, [&](int id, const std::string& text) {
        dialog.GetDlgItem(id)->SetWindowText(text.c_str());
    }, doubleName);
    auto* box = qobject_cast<QAbstractButton*>(widget(IDC_DOUBLE_NAME));
    if (box->isChecked() != doubleName)
        box->click();
    QApplication::processEvents();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        qobject_cast<QPushButton*>(widget(IDC_QUERY))->click();
        widget(IDC_RESULT)->repaint();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    return Median(ms);
}

constexpr char kStartProbe[] = "--window-start-probe";

// In the probe process: the program's start-up, the dialog shown and drawn, then "shown".
int RunStartProbe(int argc, char** argv)
{
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    CNamingApp app;
    CNamingDlg dialog;
    dialog.Create();
    reinterpret_cast<QWidget*>(dialog.GetSafeHwnd())->repaint();
    std::printf("shown\n");
    std::fflush(stdout);
    return 0;
}

// From starting a process to its dialog shown and drawn, in milliseconds.
// A probe that does not report counts as an hour, so that its verdict fails.
double WindowStartMs(int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess probe;
        QElapsedTimer timer;
        timer.start();
        probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartProbe)});
        while (probe.state() != QProcess::NotRunning && !probe.canReadLine())
            probe.waitForReadyRead(5000);
        bool shown = probe.readLine().trimmed() == "shown";
        ms.push_back(shown ? timer.nsecsElapsed() / 1e6 : 3.6e6);
        probe.waitForFinished(5000);
    }
    return Median(ms);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 2 && std::strcmp(argv[1], kStartProbe) == 0)
        return RunStartProbe(argc, argv);
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    CNamingApp app;
    g_longest = FindLongestList();
    std::printf("longest list: kind %d, surname %d strokes, other %d strokes: %zu bytes\n", g_longest.list.kind,
                g_longest.list.surname, std::max(g_longest.list.given1, g_longest.list.given2), g_longest.length);

    benchmark::RegisterBenchmark("memchr_dictionary", BM_MemchrDictionary);
    benchmark::RegisterBenchmark("keystroke_accepted", [](benchmark::State& s) { Keystroke(s, "馕"); });
    benchmark::RegisterBenchmark("keystroke_refused", [](benchmark::State& s) { Keystroke(s, "龍"); });
    benchmark::RegisterBenchmark("query_longest_list", BM_QueryLongestList);
    benchmark::RegisterBenchmark("reference_longest_list", BM_ReferenceLongestList);
    benchmark::RegisterBenchmark("query_double_name", BM_QueryDoubleName);
    benchmark::RegisterBenchmark("query_length_fails", BM_QueryLengthCheckFails);
    RegisterRobustnessBenchmarks();
    vuvu::RegisterNameBenchmarks();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    double memchrNs = reporter.Ns("memchr_dictionary");
    double listNs = reporter.Ns("query_longest_list");
    double windowQuery = WindowQueryMs(15);
    double windowStart = WindowStartMs(7);
    std::printf("\n");
    Verdict("keystroke_accepted_x_memchr", reporter.Ns("keystroke_accepted") / memchrNs, "<=", 5);
    Verdict("keystroke_refused_x_memchr", reporter.Ns("keystroke_refused") / memchrNs, "<=", 5);
    Verdict("keystroke_accepted_us", reporter.Ns("keystroke_accepted") / 1e3, "<=", 20);
    Verdict("keystroke_refused_us", reporter.Ns("keystroke_refused") / 1e3, "<=", 20);
    Verdict("reference_x_longest_list", reporter.Ns("reference_longest_list") / listNs, ">=", 20);
    Verdict("longest_list_ms", listNs / 1e6, "<=", 1);
    Verdict("double_name_ms", reporter.Ns("query_double_name") / 1e6, "<=", 1);
    Verdict("length_check_ms", reporter.Ns("query_length_fails") / 1e6, "<=", 1);
    Verdict("window_query_ms", windowQuery, "<=", 30);
    Verdict("window_start_ms", windowStart, "<=", 300);
    PrintRobustnessVerdicts([&](const std::string& name) { return reporter.Ns(name); });
    vuvu::PrintNameVerdicts([&](const std::string& name) { return reporter.Ns(name); }, Verdict);
    return 0;
}
