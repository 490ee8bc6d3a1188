#include "HiddenStems.h"

namespace vuvu {

HiddenStems HiddenStemsOf(int branch)
{
    // Stems 甲0 乙1 丙2 丁3 戊4 己5 庚6 辛7 壬8 癸9.
    static const HiddenStems kByBranch[] = {
        {{9}, 1},    {{5, 9, 7}, 3}, {{0, 2, 4}, 3}, {{1}, 1}, {{4, 1, 9}, 3}, {{2, 6, 4}, 3},
        {{3, 5}, 2}, {{5, 3, 1}, 3}, {{6, 8, 4}, 3}, {{7}, 1}, {{4, 7, 3}, 3}, {{8, 0}, 2},
    };
    return kByBranch[branch];
}

} // namespace vuvu
