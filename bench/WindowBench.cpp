/*
 * Measures the Qt window in three ways: the median time from a click on 查询 to the result box
 * redrawn with the longest list, the median time for a new process to show and draw its dialog,
 * and a benchmarked paste of a megabyte into the surname field. The first two are timed inside
 * PrintWindowVerdicts rather than registered as benchmarks. The start-up target runs this same
 * executable with kStartProbe, and its main hands over to RunStartProbe.
 */
#include "WindowBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchVerdict.h"
#include "CNamingApp.h"
#include "CNamingDlg.h"
#include "EngineBench.h"
#include "RobustnessBench.h"
#include "resource.h"

namespace vuvu {

namespace {

// The control's handle is cast back to its QWidget.
QWidget* Widget(CNamingDlg& dialog, int id) { return reinterpret_cast<QWidget*>(dialog.GetDlgItem(id)->GetSafeHwnd()); }

// From the 查询 click to the result box holding the longest list, in milliseconds.
double WindowQueryMs(int runs)
{
    CNamingDlg dialog;
    dialog.Create();
    bool doubleName = true;
    PrepareList(
        TheLongestList().list,
        [&](int id, const std::string& text) { dialog.GetDlgItem(id)->SetWindowText(text.c_str()); }, doubleName);
    auto* box = qobject_cast<QAbstractButton*>(Widget(dialog, IDC_DOUBLE_NAME));
    // The box is clicked only when it differs, so it ends at doubleName.
    if (box->isChecked() != doubleName)
        box->click();
    // Setup's pending events run before the clock starts.
    QApplication::processEvents();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        qobject_cast<QPushButton*>(Widget(dialog, IDC_QUERY))->click();
        // repaint draws at once, so the drawing falls inside the timed span.
        Widget(dialog, IDC_RESULT)->repaint();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        QApplication::processEvents();
    }
    return Median(ms);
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
        // Waits in five-second steps until a line can be read or the probe has exited.
        while (probe.state() != QProcess::NotRunning && !probe.canReadLine())
            probe.waitForReadyRead(5000);
        bool shown = probe.readLine().trimmed() == "shown";
        ms.push_back(shown ? timer.nsecsElapsed() / 1e6 : 3.6e6);
        probe.waitForFinished(5000);
    }
    return Median(ms);
}

// The paste of the driver's megabyte into the window's surname field, as Ctrl+V does it.
void BM_WindowMegabytePaste(benchmark::State& state)
{
    CNamingDlg dialog;
    dialog.Create();
    auto* surname = qobject_cast<QLineEdit*>(Widget(dialog, IDC_SURNAME));
    QGuiApplication::clipboard()->setText(QString::fromStdString(Megabyte("孙a\t")));
    for (auto _ : state) {
        // The field is cleared each time, so every paste goes into an empty field.
        surname->clear();
        surname->paste();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.Form().m_strSurnameInfo.GetLength());
    }
}

void RegisterWindowBenchmarks() { benchmark::RegisterBenchmark("window_megabyte_paste", BM_WindowMegabytePaste); }

void PrintWindowVerdicts(const BenchTimes& ns)
{
    Verdict("window_query_ms", WindowQueryMs(15), "<=", 30);
    Verdict("window_start_ms", WindowStartMs(7), "<=", 300);
    Verdict("window_megabyte_paste_ms", ns("window_megabyte_paste") / 1e6, "<=", 500);
}

} // namespace

int RunStartProbe(int argc, char** argv)
{
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    CNamingApp app;
    CNamingDlg dialog;
    dialog.Create();
    reinterpret_cast<QWidget*>(dialog.GetSafeHwnd())->repaint();
    std::printf("shown\n");
    // Flushes so the parent can read the line now rather than when the probe exits.
    std::fflush(stdout);
    return 0;
}

BenchGroup WindowTargets() { return {RegisterWindowBenchmarks, PrintWindowVerdicts}; }

} // namespace vuvu
