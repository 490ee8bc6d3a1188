#pragma once
// The five-grid arithmetic on stroke counts.

namespace vuvu {

struct GridNumbers {
    int heaven; // 天格
    int person; // 人格
    int earth;  // 地格
    int total;  // 总格
    int outer;  // 外格, double names only; 0 for a single name, which has none
};

// G2 is ignored for a single name.
GridNumbers ComputeGrids(int surname, int given1, int given2, bool doubleName);

// A compound surname (复姓) of counts surname1 and surname2: 天格 both surname characters, 人格 the
// second with the first given character, 地格 the given characters (+1 for one), 外格 天格 + 地格
// − 人格, which is also a single surname's rule for a two-character given name; a compound
// surname's 天格 takes no 1 more, so neither does its 外格. 总格 counts every stroke.
GridNumbers ComputeCompoundGrids(int surname1, int surname2, int given1, int given2, bool doubleName);

enum class Grid { Heaven, Person, Earth, Total, Outer };

// The grids of a name in report order: 天格, 人格, 地格, 总格, and 外格 for a double name.
constexpr Grid kGrids[] = {Grid::Heaven, Grid::Person, Grid::Earth, Grid::Total, Grid::Outer};
constexpr int GridCount(bool doubleName) { return doubleName ? 5 : 4; }

// 天格, 人格, 地格, 总格 or 外格.
const char* GridName(Grid grid);

constexpr int GridValue(const GridNumbers& grids, Grid grid)
{
    switch (grid) {
    case Grid::Heaven: return grids.heaven;
    case Grid::Person: return grids.person;
    case Grid::Earth: return grids.earth;
    case Grid::Total: return grids.total;
    case Grid::Outer: return grids.outer;
    }
    return 0;
}

} // namespace vuvu
