#include "ChosenBirth.h"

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

} // namespace

std::string BirthChartAnswer(std::string_view date, std::string_view time, std::string_view longitude,
                             bool lateZiSameDay)
{
    std::string error;
    BirthTimeFault fault = BirthTimeFault::None;
    std::optional<CivilTime> birth = ParseBirthTime(date, time, error, &fault);
    const std::string dateText(date.substr(0, 40)), timeText(time.substr(0, 40));
    switch (fault) {
    case BirthTimeFault::None: break;
    case BirthTimeFault::DateForm: return Refusal("date", "日期请写成 2000-01-01 这样：年-月-日");
    case BirthTimeFault::YearOutside:
        return Refusal("date",
                       "只能排 " + std::to_string(kFirstYear) + " 年到 " + std::to_string(kLastYear) + " 年出生的八字");
    case BirthTimeFault::NoSuchDate: {
        std::string message = "没有 " + dateText + " 这一天";
        int year = Part(date, 0), month = Part(date, 1);
        if (month >= 1 && month <= 12)
            message += "（" + std::to_string(year) + " 年 " + std::to_string(month) + " 月只有 " +
                       std::to_string(DaysInMonth(year, month)) + " 天）";
        return Refusal("date", message);
    }
    case BirthTimeFault::TimeForm: return Refusal("time", "时间请写成 08:30 这样：时:分，24 小时制");
    case BirthTimeFault::NoSuchTime: return Refusal("time", "没有 " + timeText + " 这一时刻：一天从 00:00 到 23:59");
    default: return Refusal("time", error);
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
    return GbkToUtf8(BirthChartText(*birth, options, true));
}

} // namespace vuvu
