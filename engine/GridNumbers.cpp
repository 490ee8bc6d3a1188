#include "GridNumbers.h"

namespace vuvu {

GridNumbers ComputeGrids(int surname, int given1, int given2, bool doubleName)
{
    if (!doubleName)
        return {surname + 1, surname + given1, given1 + 1, surname + given1, 0};
    return {surname + 1, surname + given1, given1 + given2, surname + given1 + given2, given2 + 1};
}

const char* GridName(Grid grid)
{
    static const char* const kNames[] = {"天格", "人格", "地格", "总格", "外格"};
    return kNames[static_cast<int>(grid)];
}

} // namespace vuvu
