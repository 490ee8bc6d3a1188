#pragma once
// The five grids as families know them from books: the name's stroke counts in a column, the 1
// that the method adds beside a single surname or a single given character, and each grid a
// bracket joining the places it sums. Which places a grid sums is read off ComputeGrids itself,
// so the drawing follows the engine's arithmetic and states none of its own.
#include <string>
#include <vector>

#include "GridNumbers.h"

namespace vuvu {

struct GridPlace {
    int strokes;
    bool added; // the added 1, not a character
};

struct GridBracket {
    Grid grid;
    int number;
    const char* luck;         // GBK: 大吉, 次吉 or 险灾
    std::vector<int> members; // places of the column, top to bottom
};

struct GridDrawing {
    std::vector<GridPlace> column; // top to bottom; the characters in name order
    int firstCharacter;            // the place of the surname
    std::vector<GridBracket> brackets;
};

// given2 is ignored for a single name.
GridDrawing DrawGrids(int surname, int given1, int given2, bool doubleName);
// A compound surname (复姓) of counts surname1 and surname2: no 1 beside the surname, and a 外格
// for a single given character too.
GridDrawing DrawCompoundGrids(int surname1, int surname2, int given1, int given2, bool doubleName);

} // namespace vuvu

namespace vuvu {

// {"column": [{"strokes": 1, "added": true}, ...], "surname": PLACE, "grids": [{"grid": "天格",
// "number": 11, "luck": "大吉", "members": [0, 1]}, ...]}, UTF-8.
std::string GridDrawingJson(const GridDrawing& drawing);

} // namespace vuvu
