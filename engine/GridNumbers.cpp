#include "GridNumbers.h"

GridNumbers ComputeGrids(int surname, int given1, int given2, bool doubleName)
{
    if (!doubleName)
        return {surname + 1, surname + given1, given1 + 1, surname + given1, 0};
    return {surname + 1, surname + given1, given1 + given2, surname + given1 + given2, given2 + 1};
}
