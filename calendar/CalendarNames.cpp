/*
 * Looks up the calendar's names by slicing tables of names run together. Nth takes the i-th piece
 * of a fixed byte width: 2, 4 or 6 bytes for one, two or three characters of two bytes each.
 * Functions taking an enum use its value as the index, so each enum's order must follow its
 * table's order.
 */
#include "CalendarNames.h"

namespace vuvu {

namespace {

constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";
constexpr std::string_view kElements = "金木水火土";
constexpr std::string_view kZodiac = "鼠牛虎兔龙蛇马羊猴鸡狗猪";
constexpr std::string_view kJie = "小寒立春惊蛰清明立夏芒种小暑立秋白露寒露立冬大雪";
constexpr std::string_view kTenGods = "比肩劫财食神伤官偏财正财七杀正官偏印正印";
// By the pairs of the sixty pillars: 甲子乙丑 海中金 ... 壬戌癸亥 大海水.
constexpr std::string_view kNayin = "海中金炉中火大林木路旁土剑锋金山头火涧下水城头土白蜡金杨柳木"
                                    "泉中水屋上土霹雳火松柏木长流水沙中金山下火平地木壁上土金箔金"
                                    "覆灯火天河水大驿土钗钏金桑柘木大溪水沙中土天上火石榴木大海水";
constexpr std::string_view kSeasons = "旺相休囚死";
constexpr std::string_view kVerdicts = "身强身弱中和";
constexpr std::string_view kMethods = "扶抑补缺";

// For example, JieName(1) takes bytes 4 to 7 of kJie, which is 立春. substr gives an empty view for
// the index just past the end and throws std::out_of_range beyond it.
std::string_view Nth(std::string_view names, int i, std::size_t width = 2) { return names.substr(i * width, width); }

} // namespace

std::string_view StemName(int stem) { return Nth(kStems, stem); }
std::string_view BranchName(int branch) { return Nth(kBranches, branch); }
std::string_view ElementName(Element element) { return Nth(kElements, static_cast<int>(element)); }
std::string_view ZodiacName(int branch) { return Nth(kZodiac, branch); }
std::string_view JieName(int jie) { return Nth(kJie, jie, 4); }

std::string_view DayMasterWord() { return "日主"; }
// Two-character names, four bytes each, in the order of TenGod's values.
std::string_view TenGodName(TenGod god) { return Nth(kTenGods, static_cast<int>(god), 4); }
std::string_view NayinName(int nayin) { return Nth(kNayin, nayin, 6); }
std::string_view SeasonName(Season season) { return Nth(kSeasons, static_cast<int>(season)); }
std::string_view VerdictName(StrengthVerdict verdict) { return Nth(kVerdicts, static_cast<int>(verdict), 4); }
std::string_view FavourMethodName(FavourMethod method) { return Nth(kMethods, static_cast<int>(method), 4); }

std::string ElementsText(const std::vector<Element>& elements)
{
    std::string text;
    for (Element element : elements)
        text += ElementName(element);
    return text;
}

std::string PillarName(const Pillar& pillar)
{
    return std::string(StemName(pillar.stem)) + std::string(BranchName(pillar.branch));
}

std::string MissingText(const std::vector<Element>& missing)
{
    // When no element is missing, the result is an empty string rather than a bare 五行缺.
    if (missing.empty())
        return {};
    std::string text = "五行缺";
    for (Element element : missing)
        text += ElementName(element);
    return text;
}

} // namespace vuvu
