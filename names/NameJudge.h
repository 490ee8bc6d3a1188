#pragma once
// The verdict on a whole name from its stroke counts, by the rules of the report and of the
// candidate lists: what naming-cli's judge prints and what its names search filters and orders.
#include "GridNumbers.h"

namespace vuvu {

struct NameJudgement {
    GridNumbers grids;
    const char* calamity; // the 劫数 verdict, as the report writes it
    int veryLuckyGrids;   // how many of the name's grids (天格 included) are 大吉
    bool passes;          // each given character would be offered by its candidate list
    bool widowGrid;       // some grid of the name (天格 included) carries 女性寡运
    bool outerGrid;       // the name has a 外格: two given characters, or a compound surname
};

// The counts run from 1 to 30, as the dictionary gives them; given2 is ignored for a single name.
// A double name passes when the first-character and the second-character lists would each offer
// its character (人格, 地格, 总格 and 外格 usable numbers); a single name when the single-name
// list would (人格, 地格 and 总格). 天格 depends on the surname alone and takes no part.
NameJudgement JudgeName(int surname, int given1, int given2, bool doubleName);

// A name with a compound surname: it passes when 人格, 地格, 总格 and, for two given characters,
// 外格 are usable numbers, the rule of a single surname; its 外格 is shown and counted either way.
NameJudgement JudgeCompoundName(int surname1, int surname2, int given1, int given2, bool doubleName);

} // namespace vuvu
