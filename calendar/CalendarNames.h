#pragma once
// The calendar's names, GBK like the rest of the system's texts: one character (two bytes) each.
#include <string>
#include <string_view>
#include <vector>

#include "ChartElements.h"

namespace vuvu {

std::string_view StemName(int stem);     // 甲..癸
std::string_view BranchName(int branch); // 子..亥
std::string_view ElementName(Element element);
// The 生肖 of a year branch: 子 is 鼠 ... 亥 is 猪.
std::string_view ZodiacName(int branch);
// 小寒 ... 大雪, two characters.
std::string_view JieName(int jie);
// "己卯": the stem and the branch.
std::string PillarName(const Pillar& pillar);
// "五行缺水", "五行缺金水"; empty when none is missing.
std::string MissingText(const std::vector<Element>& missing);

} // namespace vuvu
