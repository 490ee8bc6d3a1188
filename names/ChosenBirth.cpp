#include "ChosenBirth.h"

#include <algorithm>
#include <optional>

#include "BirthChart.h"
#include "BirthTime.h"
#include "GbkText.h"
#include "JsonText.h"

namespace vuvu {

namespace {

std::string Refusal(const char* field, const std::string& messageGbk)
{
    return "{\"field\": \"" + std::string(field) + "\", \"message\": " + JsonString(GbkToUtf8(messageGbk)) + "}";
}

// The year, month and day as typed, for a message about them; 0 for one that is no number.
int Part(std::string_view date, int index)
{
    int value = 0;
    for (std::size_t at = 0, part = 0; at < date.size(); ++at) {
        if (date[at] == '-')
            ++part;
        else if (static_cast<int>(part) == index && date[at] >= '0' && date[at] <= '9' && value < 10000)
            value = value * 10 + (date[at] - '0');
    }
    return value;
}

// The date or time as the family typed it, for a message that is GBK: the blanks around it gone,
// at most 40 bytes, cut between characters, and converted; as the parser read it when it is not
// UTF-8 (it is then ASCII).
std::string TypedGbk(std::string_view typed, const std::string& plain)
{
    const std::string_view ideographic = "\xE3\x80\x80";
    while (typed.starts_with(' ') || typed.starts_with(ideographic))
        typed.remove_prefix(typed[0] == ' ' ? 1 : 3);
    while (typed.ends_with(' ') || typed.ends_with(ideographic))
        typed.remove_suffix(typed.back() == ' ' ? 1 : 3);
    std::size_t shown = std::min<std::size_t>(typed.size(), 40);
    while (shown > 0 && shown < typed.size() && (static_cast<unsigned char>(typed[shown]) & 0xC0) == 0x80)
        --shown;
    std::optional<std::string> gbk = Utf8ToGbk(typed.substr(0, shown));
    return gbk ? *gbk : plain;
}

} // namespace

std::string BirthChartAnswer(std::string_view date, std::string_view time, std::string_view longitude,
                             bool lateZiSameDay)
{
    std::string error;
    BirthTimeFault fault = BirthTimeFault::None;
    // A date with no time: three pillars, the hour's unknown.
    const bool hourKnown = !PlainTime(time).empty();
    std::optional<CivilTime> birth =
        hourKnown ? ParseBirthTime(date, time, error, &fault) : ParseBirthDate(date, error, &fault);
    // Typed text in a GBK message is converted first: 2024年2月30日 is UTF-8.
    const std::string plainDate = PlainDate(date);
    const std::string dateText = TypedGbk(date, plainDate), timeText = TypedGbk(time, PlainTime(time));
    switch (fault) {
    case BirthTimeFault::None: break;
    case BirthTimeFault::DateForm:
        return Refusal("date", "日期请写成 2000-01-01、2000/1/1、20000101 或 2000年1月1日 这样：年、月、日");
    case BirthTimeFault::YearOutside:
        return Refusal("date",
                       "只能排 " + std::to_string(kFirstYear) + " 年到 " + std::to_string(kLastYear) + " 年出生的八字");
    case BirthTimeFault::NoSuchDate: {
        std::string message = "没有 " + dateText + " 这一天";
        int year = Part(plainDate, 0), month = Part(plainDate, 1);
        if (month >= 1 && month <= 12)
            message += "（" + std::to_string(year) + " 年 " + std::to_string(month) + " 月只有 " +
                       std::to_string(DaysInMonth(year, month)) + " 天）";
        return Refusal("date", message);
    }
    case BirthTimeFault::TimeForm:
        return Refusal("time", "时间请写成 08:30、0830 或 8点30 这样：时、分，24 小时制；不知道时辰就空着");
    case BirthTimeFault::NoSuchTime: return Refusal("time", "没有 " + timeText + " 这一时刻：一天从 00:00 到 23:59");
    default: return Refusal("time", "时间请写成 08:30 这样");
    }
    ChartOptions options;
    options.lateZi = lateZiSameDay ? LateZi::SameDay : LateZi::NextDay;
    if (!longitude.empty()) {
        options.longitude = ParseLongitude(longitude, error, &fault);
        if (fault == BirthTimeFault::LongitudeForm)
            return Refusal("longitude", "经度请写成度数，如北京 116.4，西经为负数");
        if (fault != BirthTimeFault::None)
            return Refusal("longitude", "经度在 -180 到 180 度之间");
    }
    if (!hourKnown) {
        if (std::string jie = DayOfJie(*birth, options); !jie.empty())
            return Refusal("time", "这一天 " + jie + " 交节，年柱、月柱要看出生在这之前还是之后：请填出生时间");
    }
    return GbkToUtf8(BirthChartText(*birth, options, true, hourKnown));
}

} // namespace vuvu
