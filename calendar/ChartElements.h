#pragma once
// The five elements (五行) of a chart's eight characters, how often each occurs and which are missing.
#include <array>
#include <vector>

#include "FourPillars.h"

namespace vuvu {

// In the order the counts are given: 金木水火土.
enum class Element { Metal, Wood, Water, Fire, Earth };
constexpr int kElementCount = 5;

// 甲乙木 丙丁火 戊己土 庚辛金 壬癸水.
Element StemElement(int stem);
// 寅卯木 巳午火 申酉金 亥子水 辰戌丑未土.
Element BranchElement(int branch);

struct ChartElements {
    // Stem and branch of the year, month, day and hour pillars in turn.
    std::array<Element, 8> elements{};
    std::array<int, kElementCount> counts{}; // by Element
    std::vector<Element> missing;            // in Element order
};

// With `hourKnown` false the hour pillar is unknown: its two characters are left out of the
// counts and of what is missing.
ChartElements ElementsOf(const FourPillars& pillars, bool hourKnown = true);

} // namespace vuvu
