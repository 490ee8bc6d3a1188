// naming-bench: how fast the tool answers, as ratios inside one run, with a verdict per target.
// This build runs in the Qt window's process, so it has the window's targets too.
#include <QApplication>
#include <cstring>

#include "CNamingApp.h"
#include "CalendarBench.h"
#include "EngineBench.h"
#include "JudgeBench.h"
#include "NameBench.h"
#include "NamesCliBench.h"
#include "RobustnessBench.h"
#include "WindowBench.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (argc == 2 && std::strcmp(argv[1], vuvu::kStartProbe) == 0)
        return vuvu::RunStartProbe(argc, argv);
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    CNamingApp app;
    return vuvu::RunNamingBench(argc, argv,
                                {vuvu::EngineTargets(), vuvu::RobustnessTargets(), vuvu::NameTargets(),
                                 vuvu::CalendarTargets(), vuvu::WindowTargets(), vuvu::JudgeTargets(),
                                 vuvu::NamesCliTargets()});
}
