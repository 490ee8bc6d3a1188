// naming-cli bazi: the chart's row and object, its options, and one line for what cannot be read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BaziCommand.h"
#include "GbkText.h"

using namespace vuvu;

namespace {

struct Outcome {
    int status;
    std::string out; // GBK
    std::string err;
};

Outcome Bazi(const std::vector<std::string>& args, bool gbk = true)
{
    std::ostringstream out, err;
    int status = RunBazi(args, gbk, out, err);
    return {status, out.str(), err.str()};
}

TEST(BaziCommand, TsvRowUnderItsHeader)
{
    Outcome o = Bazi({"2000-01-01", "00:00"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "年柱\t月柱\t日柱\t时柱\t五行\t金\t木\t水\t火\t土\t缺\t生肖（立春起）\t晚子时\t出生时间\t时区\t真太阳时\n"
              "己卯\t丙子\t戊午\t壬子\t土,木,火,水,土,火,水,水\t0\t1\t3\t2\t2\t五行缺金\t兔\tnext\t"
              "2000-01-01 00:00:00\t+08:00\t\n");
    // Without --gbk the same text in UTF-8.
    EXPECT_EQ(Bazi({"2000-01-01", "00:00"}, false).out, GbkToUtf8(o.out));
}

TEST(BaziCommand, JsonObjectAndOptions)
{
    struct Case {
        std::vector<std::string> args;
        const char* json;
    };
    const Case cases[] = {
        {{"2000-01-01", "00:00", "--format", "json"},
         R"({"pillars": ["己卯", "丙子", "戊午", "壬子"], "elements": ["土", "木", "火", "水", "土", "火", "水", "水"], )"
         R"("counts": {"金": 0, "木": 1, "水": 3, "火": 2, "土": 2}, "missing": ["金"], "zodiac": "兔", )"
         R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-01-01 00:00:00", "offset": "+08:00", )"
         R"("solar_time": null})"},
        // 晚子时 by the same-day school keeps the day pillar; the hour is the next day's 子时.
        {{"--late-zi=same", "1988-02-15", "23:30", "--format=json"},
         R"({"pillars": ["戊辰", "甲寅", "庚子", "戊子"], "elements": ["土", "土", "木", "木", "金", "水", "土", "水"], )"
         R"("counts": {"金": 1, "木": 2, "水": 2, "火": 0, "土": 3}, "missing": ["火"], "zodiac": "龙", )"
         R"("zodiac_from": "立春", "late_zi": "same", "birth": "1988-02-15 23:30:00", "offset": "+08:00", )"
         R"("solar_time": null})"},
        // New York (74° W) keeps summer time, UTC-4: its Sun stands 54 minutes behind its clocks.
        {{"2000-06-01", "12:00", "--offset", "-04:00", "--longitude", "-74", "--format", "json"},
         R"({"pillars": ["庚辰", "辛巳", "庚寅", "壬午"], "elements": ["金", "土", "金", "火", "金", "木", "水", "火"], )"
         R"("counts": {"金": 3, "木": 1, "水": 1, "火": 2, "土": 1}, "missing": [], "zodiac": "龙", )"
         R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-06-01 12:00:00", "offset": "-04:00", )"
         R"("solar_time": "2000-06-01 11:06:07"})"},
        // A date alone, in the forms people type: three pillars; the hour's unknown, out of the
        // counts, so 火 (of the hour's 巳 at 10:00, say) is not taken for present.
        {{"2000.1.1", "--format", "json"},
         R"({"pillars": ["己卯", "丙子", "戊午", null], "elements": ["土", "木", "火", "水", "土", "火", null, null], )"
         R"("counts": {"金": 0, "木": 1, "水": 1, "火": 2, "土": 2}, "missing": ["金"], "zodiac": "兔", )"
         R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-01-01", "offset": "+08:00", )"
         R"("solar_time": null})"},
        {{"20000101", "0000", "--format", "json"},
         R"({"pillars": ["己卯", "丙子", "戊午", "壬子"], "elements": ["土", "木", "火", "水", "土", "火", "水", "水"], )"
         R"("counts": {"金": 0, "木": 1, "水": 3, "火": 2, "土": 2}, "missing": ["金"], "zodiac": "兔", )"
         R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-01-01 00:00:00", "offset": "+08:00", )"
         R"("solar_time": null})"},
    };
    for (const Case& c : cases) {
        Outcome o = Bazi(c.args);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, std::string(c.json) + "\n");
    }
}

TEST(BaziCommand, BadInputExitsWithTwoAndOneLine)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"2001-02-29", "12:00"}, "there is no such date as 2001-02-29 (2001-02 has 28 days)"},
        {{"2000-01-01", "24:00"}, "there is no such time of day as 24:00 (00:00 to 23:59:59)"},
        {{"1899-12-31", "12:00"}, "the year 1899 is outside 1900 to 2100"},
        {{"2101-01-01", "00:00"}, "the year 2101 is outside 1900 to 2100"},
        {{"2000-01-01", "12:00", "--longitude", "181"}, "the longitude 181 is outside -180 to 180 degrees"},
        {{"2000-01-01", "12:00", "--longitude=-180.5"}, "the longitude -180.5 is outside -180 to 180 degrees"},
        {{"2000-01-01", "12:00", "--offset", "8"}, "the offset '8' is not +HH:MM from -12:00 to +14:00"},
        {{"2000-01-01", "12:00", "--late-zi", "early"}, "--late-zi takes next or same"},
        {{"2000-01-01", "12:00", "--format", "xml"}, "--format takes tsv or json"},
        {{"2000-01-01", "12:00", "--longitude"}, "--longitude needs a value"},
        {{"2000-01-01", "12:00", "--girl"},
         "unknown option '--girl' (--offset, --longitude, --late-zi, --format, --gbk)"},
        {{}, "needs a date and a time: bazi YYYY-MM-DD HH:MM"},
        // A date alone, on the day of a 节: the year and month pillars need the time.
        {{"2024-03-05"}, "the month pillar changes at 10:23 on that day (a solar term): give the time of birth"},
        {{"2000-01-01", "12:00", "13:00"}, "takes a date and a time, not also '13:00'"},
        {{"12:00", "2000-01-01"}, "the date '12:00' is not YYYY-MM-DD"},
    };
    for (const Case& c : cases) {
        Outcome o = Bazi(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "naming-cli: bazi: " + std::string(c.message) + "\n");
    }
}

} // namespace
