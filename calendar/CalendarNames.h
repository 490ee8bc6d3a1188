#pragma once
// The calendar's names, GBK like the rest of the system's texts: one character (two bytes) each.
#include <string>
#include <string_view>
#include <vector>

#include "ChartElements.h"
#include "ChartReading.h"
#include "DayMasterStrength.h"
#include "TenGods.h"

namespace vuvu {

std::string_view StemName(int stem);     // 甲..癸
std::string_view BranchName(int branch); // 子..亥
std::string_view ElementName(Element element);
// The 生肖 of a year branch: 子 is 鼠 ... 亥 is 猪.
std::string_view ZodiacName(int branch);
// 小寒 ... 大雪, two characters.
std::string_view JieName(int jie);
// 日主: the day stem, shown where the others show their ten god.
std::string_view DayMasterWord();
// 比肩 ... 正印, two characters.
std::string_view TenGodName(TenGod god);
// 海中金 ... 大海水 (see NayinOf), three characters.
std::string_view NayinName(int nayin);
// 旺 相 休 囚 死, one character.
std::string_view SeasonName(Season season);
// 身强 身弱 中和.
std::string_view VerdictName(StrengthVerdict verdict);
// 扶抑 补缺.
std::string_view FavourMethodName(FavourMethod method);
// "火土": the elements' names in turn; empty for none.
std::string ElementsText(const std::vector<Element>& elements);
// "己卯": the stem and the branch.
std::string PillarName(const Pillar& pillar);
// "五行缺水", "五行缺金水"; empty when none is missing.
std::string MissingText(const std::vector<Element>& missing);

} // namespace vuvu
