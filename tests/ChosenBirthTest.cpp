// The chooser's birth chart: bazi's chart for what the family typed, or the page's words for
// what is wrong, beside the field it is about.
#include <gtest/gtest.h>

#include "ChosenBirth.h"
#include "GbkText.h"

using namespace vuvu;

namespace {

std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

TEST(ChosenBirth, TheChartIsBazis)
{
    std::string chart = BirthChartAnswer("2000-01-01", "00:00", "", false);
    EXPECT_TRUE(chart.starts_with(U8("{\"pillars\": [\"己卯\", \"丙子\", \"戊午\", \"壬子\"], "))) << chart;
    EXPECT_NE(chart.find(U8("\"missing\": [\"金\"]")), std::string::npos) << chart;
    EXPECT_NE(chart.find("\"solar_time\": null"), std::string::npos) << chart;

    // 晚子时: the next day's day pillar by default, its own day's in the other school.
    std::string next = BirthChartAnswer("2000-01-01", "23:30", "", false);
    std::string same = BirthChartAnswer("2000-01-01", "23:30", "", true);
    EXPECT_NE(next.find("\"late_zi\": \"next\""), std::string::npos);
    EXPECT_NE(same.find("\"late_zi\": \"same\""), std::string::npos);
    EXPECT_NE(same.find(U8("\"戊午\", \"甲子\"]")), std::string::npos) << same;
    EXPECT_NE(next.find(U8("\"己未\", \"甲子\"]")), std::string::npos) << next;

    // A date with no time: three pillars, the hour's null, as bazi gives it.
    std::string day = BirthChartAnswer(U8("2000年1月1日"), "", "", false);
    EXPECT_TRUE(day.starts_with(U8("{\"pillars\": [\"己卯\", \"丙子\", \"戊午\", null], "))) << day;
    EXPECT_NE(day.find("\"birth\": \"2000-01-01\""), std::string::npos) << day;

    std::string solar = BirthChartAnswer("2000-01-01", "12:00", "87.6", false);
    EXPECT_EQ(solar.find("\"solar_time\": null"), std::string::npos) << "read by true solar time";
}

TEST(ChosenBirth, WhatIsWrongBesideItsField)
{
    struct Case {
        const char *date, *time, *longitude;
        const char* answer; // GBK
    };
    const Case cases[] = {
        {"2001-02-29", "12:00", "",
         "{\"field\": \"date\", \"message\": \"没有 2001-02-29 这一天（2001 年 2 月只有 28 天）\"}"},
        {"2000-13-01", "12:00", "", "{\"field\": \"date\", \"message\": \"没有 2000-13-01 这一天\"}"},
        {"1899-12-31", "12:00", "", "{\"field\": \"date\", \"message\": \"只能排 1900 年到 2100 年出生的八字\"}"},
        {"01/01/2000", "12:00", "",
         "{\"field\": \"date\", \"message\": \"日期请写成 2000-01-01、2000/1/1、20000101 或 2000年1月1日 这样：年、月、日\"}"},
        {"", "", "",
         "{\"field\": \"date\", \"message\": \"日期请写成 2000-01-01、2000/1/1、20000101 或 2000年1月1日 这样：年、月、日\"}"},
        {"2001/2/29", "12:00", "",
         "{\"field\": \"date\", \"message\": \"没有 2001/2/29 这一天（2001 年 2 月只有 28 天）\"}"},
        {"2024-03-05", "", "",
         "{\"field\": \"time\", \"message\": \"这一天 10:23 交节，年柱、月柱要看出生在这之前还是之后：请填出生时间\"}"},
        {"2000-01-01", "24:00", "",
         "{\"field\": \"time\", \"message\": \"没有 24:00 这一时刻：一天从 00:00 到 23:59\"}"},
        // The date or time as typed, its Chinese as the family wrote it and the blanks around gone.
        {"2001年2月29日", "12:00", "",
         "{\"field\": \"date\", \"message\": \"没有 2001年2月29日 这一天（2001 年 2 月只有 28 天）\"}"},
        {"　２００１－０２－２９　", "12:00", "",
         "{\"field\": \"date\", \"message\": \"没有 ２００１－０２－２９ 这一天（2001 年 2 月只有 28 天）\"}"},
        {"2000-01-01", "25点", "", "{\"field\": \"time\", \"message\": \"没有 25点 这一时刻：一天从 00:00 到 23:59\"}"},
        {"2000-01-01", "八点", "",
         "{\"field\": \"time\", \"message\": \"时间请写成 08:30、0830 或 8点30 这样：时、分，24 小时制；不知道时辰就空着\"}"},
        {"2000-01-01", "08:00", "181", "{\"field\": \"longitude\", \"message\": \"经度在 -180 到 180 度之间\"}"},
        {"2000-01-01", "08:00", "东经",
         "{\"field\": \"longitude\", \"message\": \"经度请写成度数，如北京 116.4，西经为负数\"}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BirthChartAnswer(U8(c.date), U8(c.time), U8(c.longitude), false), U8(c.answer))
            << U8(c.date) << " " << U8(c.time) << " " << U8(c.longitude);
}

} // namespace
