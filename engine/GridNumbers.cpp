/*
 * Turns stroke counts into the five grid numbers, for a one-character or a compound surname, and
 * names each grid for the report.
 */
#include "GridNumbers.h"

namespace vuvu {

GridNumbers ComputeGrids(int surname, int given1, int given2, bool doubleName)
{
    // A single name adds 1 to both 天格 and 地格 and has no 外格. For example, surname 7 and given 9
    // give 8, 16, 10, 16, 0.
    if (!doubleName)
        return {surname + 1, surname + given1, given1 + 1, surname + given1, 0};
    return {surname + 1, surname + given1, given1 + given2, surname + given1 + given2, given2 + 1};
}

GridNumbers ComputeCompoundGrids(int surname1, int surname2, int given1, int given2, bool doubleName)
{
    int heaven = surname1 + surname2, person = surname2 + given1;
    int earth = doubleName ? given1 + given2 : given1 + 1;
    int total = surname1 + surname2 + given1 + (doubleName ? given2 : 0);
    // 外格 is 天格 + 地格 − 人格. For example, a double name with counts 3, 4, 5, 6 gives 7, 9, 11, 18, 9.
    return {heaven, person, earth, total, heaven + earth - person};
}

const char* GridName(Grid grid)
{
    // Indexed by the enum's value, so this order must match Grid's order.
    static const char* const kNames[] = {"天格", "人格", "地格", "总格", "外格"};
    return kNames[static_cast<int>(grid)];
}

} // namespace vuvu
