#pragma once
// A chart read whole: its elements, the day master's strength and the elements two methods favour.
//   扶抑  a weak day master wants the elements that feed it and its own (印, 比劫); a strong one
//         those that check it, that it feeds and that it checks (官杀, 食伤, 财); 中和 none
//   补缺  the elements the chart lacks
#include <vector>

#include "ChartElements.h"
#include "DayMasterStrength.h"
#include "FourPillars.h"

namespace vuvu {

enum class FavourMethod { Fuyi, Buque }; // 扶抑 补缺

struct ChartReading {
    FourPillars pillars;
    ChartElements elements;
    DayMasterStrength strength;
    std::vector<Element> fuyi, buque; // in Element order
    const std::vector<Element>& By(FavourMethod method) const { return method == FavourMethod::Fuyi ? fuyi : buque; }
};

std::vector<Element> FuyiFavoured(const DayMasterStrength& strength);
// The four pillars, all counted.
ChartReading ReadChart(const FourPillars& pillars);

} // namespace vuvu
