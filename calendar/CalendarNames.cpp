#include "CalendarNames.h"

namespace vuvu {

namespace {

constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kElements = "金木水火土";
constexpr std::string_view kZodiac = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::string_view kJie = "小寒立春惊蛰清明立夏芒种小暑立秋白露寒露立冬大雪";

std::string_view Nth(std::string_view names, int i, std::size_t width = 2) { return names.substr(i * width, width); }

} // namespace

std::string_view StemName(int stem) { return Nth(kStems, stem); }
std::string_view BranchName(int branch) { return Nth(kBranches, branch); }
std::string_view ElementName(Element element) { return Nth(kElements, static_cast<int>(element)); }
std::string_view ZodiacName(int branch) { return Nth(kZodiac, branch); }
std::string_view JieName(int jie) { return Nth(kJie, jie, 4); }

std::string PillarName(const Pillar& pillar)
{
    return std::string(StemName(pillar.stem)) + std::string(BranchName(pillar.branch));
}

std::string MissingText(const std::vector<Element>& missing)
{
    if (missing.empty())
        return {};
    std::string text = "五行缺";
    for (Element element : missing)
        text += ElementName(element);
    return text;
}

} // namespace vuvu
