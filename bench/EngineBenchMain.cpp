// naming-bench without a window system (the Windows build): how fast the form's handlers, the
// conversions and the names search answer, as ratios inside one run, with a verdict per target.
#include "CalendarBench.h"
#include "EngineBench.h"
#include "NameBench.h"
#include "RobustnessBench.h"

int main(int argc, char** argv)
{
    return vuvu::RunNamingBench(
        argc, argv, {vuvu::EngineTargets(), vuvu::RobustnessTargets(), vuvu::NameTargets(), vuvu::CalendarTargets()});
}
