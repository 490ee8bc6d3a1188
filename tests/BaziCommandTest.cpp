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

// gbk defaults to true, so out holds GBK unless a test passes false.
Outcome Bazi(const std::vector<std::string>& args, bool gbk = true)
{
    std::ostringstream out, err;
    int status = RunBazi(args, gbk, out, err);
    return {status, out.str(), err.str()};
}

TEST(BaziCommand, TsvRowUnderItsHeader)
{
    // Midnight at the start of 2000 under the defaults: offset +08:00, no longitude and late zi
    // "next".
    Outcome o = Bazi({"2000-01-01", "00:00"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(
        o.out,
        "年柱\t月柱\t日柱\t时柱\t五行\t金\t木\t水\t火\t土\t缺\t生肖（立春起）\t晚子时\t出生时间\t时区\t真太阳时\t"
        "日主\t藏干\t十神\t藏干十神\t纳音\t月令\t得令（20）\t得地（40）\t得势（30）\t得分\t强弱\t扶抑喜用\t补缺喜用\t"
        "扶抑随时辰\t补缺随时辰\n"
        "己卯\t丙子\t戊午\t壬子\t土,木,火,水,土,火,水,水\t0\t1\t3\t2\t2\t五行缺金\t兔\tnext\t"
        "2000-01-01 00:00:00\t+08:00\t\t"
        // 戊土 in 子, 囚: 得地 午 丁7 己3, 得势 己 丙; 30 of 90.
        "戊土\t乙,癸,丁己,癸\t劫财,偏印,日主,偏财\t正官,正财,正印/劫财,正财\t城头土,涧下水,天上火,桑柘木\t"
        "囚\t0\t10\t20\t33\t身弱\t火土\t金\t\t\n");
    // Without --gbk the same text in UTF-8.
    EXPECT_EQ(Bazi({"2000-01-01", "00:00"}, false).out, GbkToUtf8(o.out));
}

TEST(BaziCommand, JsonObjectAndOptions)
{
    // The chart of the first minute of 2000, however its date and time are typed.
    const char* const newYear2000 =
        R"({"pillars": ["己卯", "丙子", "戊午", "壬子"], "elements": ["土", "木", "火", "水", "土", "火", "水", "水"], )"
        R"("counts": {"金": 0, "木": 1, "水": 3, "火": 2, "土": 2}, "missing": ["金"], "zodiac": "兔", )"
        R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-01-01 00:00:00", "offset": "+08:00", )"
        R"("solar_time": null)"
        R"(, "day_master": "戊", "day_master_element": "土", "hidden_stems": [["乙"], ["癸"], ["丁", "己"], ["癸"]], )"
        R"("ten_gods": {"stems": ["劫财", "偏印", "日主", "偏财"], "hidden_stems": [["正官"], ["正财"], ["正印", "劫财"], )"
        R"(["正财"]]}, "nayin": ["城头土", "涧下水", "天上火", "桑柘木"], "strength": {"verdict": "身弱", "score": 33, )"
        R"("season": "囚", "de_ling": 0, "de_ling_of": 20, "de_di": 10, "de_di_of": 40, "de_shi": 20, )"
        R"("de_shi_of": 30}, "favoured": {"fuyi": ["火", "土"], "buque": ["金"], "agree": false}, "hours": null})";
    struct Case {
        std::vector<std::string> args;
        const char* json;
    };
    // Options may be written as "--name value" or "--name=value" and may come before the date; the
    // last case writes the date and time without separators and must give the same chart as the
    // first.
    const Case cases[] = {
        {{"2000-01-01", "00:00", "--format", "json"}, newYear2000},
        // 晚子时 by the same-day school keeps the day pillar; the hour is the next day's 子时.
        {{"--late-zi=same", "1988-02-15", "23:30", "--format=json"},
         R"({"pillars": ["戊辰", "甲寅", "庚子", "戊子"], "elements": ["土", "土", "木", "木", "金", "水", "土", "水"], )"
         R"("counts": {"金": 1, "木": 2, "水": 2, "火": 0, "土": 3}, "missing": ["火"], "zodiac": "龙", )"
         R"("zodiac_from": "立春", "late_zi": "same", "birth": "1988-02-15 23:30:00", "offset": "+08:00", )"
         R"("solar_time": null)"
         R"(, "day_master": "庚", "day_master_element": "金", "hidden_stems": [["戊", "乙", "癸"], ["甲", "丙", "戊"], )"
         R"(["癸"], ["癸"]], "ten_gods": {"stems": ["偏印", "偏财", "日主", "偏印"], "hidden_stems": [["偏印", "正财", "伤官"], )"
         R"(["偏财", "七杀", "偏印"], ["伤官"], ["伤官"]]}, "nayin": ["大林木", "大溪水", "壁上土", "霹雳火"], )"
         R"("strength": {"verdict": "身弱", "score": 30, "season": "囚", "de_ling": 0, "de_ling_of": 20, )"
         R"("de_di": 7, "de_di_of": 40, "de_shi": 20, "de_shi_of": 30}, "favoured": {"fuyi": ["金", "土"], )"
         R"("buque": ["火"], "agree": false}, "hours": null})"},
        // New York (74° W) keeps summer time, UTC-4: its Sun stands 54 minutes behind its clocks.
        {{"2000-06-01", "12:00", "--offset", "-04:00", "--longitude", "-74", "--format", "json"},
         R"({"pillars": ["庚辰", "辛巳", "庚寅", "壬午"], "elements": ["金", "土", "金", "火", "金", "木", "水", "火"], )"
         R"("counts": {"金": 3, "木": 1, "水": 1, "火": 2, "土": 1}, "missing": [], "zodiac": "龙", )"
         R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-06-01 12:00:00", "offset": "-04:00", )"
         R"("solar_time": "2000-06-01 11:06:07")"
         R"(, "day_master": "庚", "day_master_element": "金", "hidden_stems": [["戊", "乙", "癸"], ["丙", "庚", "戊"], )"
         R"(["甲", "丙", "戊"], ["丁", "己"]], "ten_gods": {"stems": ["比肩", "劫财", "日主", "食神"], )"
         R"("hidden_stems": [["偏印", "正财", "伤官"], ["七杀", "比肩", "偏印"], ["偏财", "七杀", "偏印"], ["正官", "正印"]]}, )"
         R"("nayin": ["白蜡金", "白蜡金", "松柏木", "杨柳木"], "strength": {"verdict": "身弱", "score": 38, "season": "死", )"
         R"("de_ling": 0, "de_ling_of": 20, "de_di": 14, "de_di_of": 40, "de_shi": 20, "de_shi_of": 30}, )"
         R"("favoured": {"fuyi": ["金", "土"], "buque": [], "agree": false}, "hours": null})"},
        {{"20000101", "0000", "--format", "json"}, newYear2000},
    };
    // Each object is printed on one line that ends with a newline.
    for (const Case& c : cases) {
        Outcome o = Bazi(c.args);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, std::string(c.json) + "\n");
    }
}

TEST(BaziCommand, ADateAloneIsReadAtItsTwelveHours)
{
    // 2000-01-01, 己卯 丙子 戊午: three pillars as before, then the chart at each 时辰. 戊土 is weak
    // at most hours (子 壬子: 33, as at 00:00 above), 中和 at 辰 巳 未 and strong at 午 (戊午: 得地
    // 午 午 20, 得势 己 丙 戊 30, 56), so 扶抑 favours no element at all twelve; 补缺's 金 is
    // supplied at 申 and 酉.
    Outcome o = Bazi({"2000.1.1", "--format", "json"});
    EXPECT_EQ(o.status, 0) << o.err;
    const std::string head =
        R"({"pillars": ["己卯", "丙子", "戊午", null], "elements": ["土", "木", "火", "水", "土", "火", null, null], )"
        R"("counts": {"金": 0, "木": 1, "水": 1, "火": 2, "土": 2}, "missing": ["金"], "zodiac": "兔", )"
        R"("zodiac_from": "立春", "late_zi": "next", "birth": "2000-01-01", "offset": "+08:00", )"
        R"("solar_time": null, "day_master": "戊", "day_master_element": "土", )"
        R"("hidden_stems": [["乙"], ["癸"], ["丁", "己"], null], "ten_gods": {"stems": ["劫财", "偏印", "日主", null], )"
        R"("hidden_stems": [["正官"], ["正财"], ["正印", "劫财"], null]}, "nayin": ["城头土", "涧下水", "天上火", null], )"
        R"("strength": null, "favoured": {"fuyi": [], "buque": [], "agree": true, )"
        R"("fuyi_by_hour": ["金", "木", "水", "火", "土"], "buque_by_hour": ["金"]}, "hours": [)"
        R"({"branch": "子", "from": "00:00", "pillar": "壬子", "ten_god": "偏财", "hidden_stems": ["癸"], )"
        R"("hidden_ten_gods": ["正财"], "nayin": "桑柘木", "strength": {"verdict": "身弱", "score": 33, "season": "囚", )"
        R"("de_ling": 0, "de_ling_of": 20, "de_di": 10, "de_di_of": 40, "de_shi": 20, "de_shi_of": 30}, )"
        R"("fuyi": ["火", "土"], "buque": ["金"], "agree": false}, )";
    // Only the opening of the object is compared exactly; the other hours are checked by the noon
    // entry and by the order of branches.
    EXPECT_EQ(o.out.substr(0, head.size()), head);
    EXPECT_TRUE(o.out.ends_with("]}\n"));
    const std::string noon =
        R"({"branch": "午", "from": "11:00", "pillar": "戊午", "ten_god": "比肩", "hidden_stems": ["丁", "己"], )"
        R"("hidden_ten_gods": ["正印", "劫财"], "nayin": "天上火", "strength": {"verdict": "身强", "score": 56, )"
        R"("season": "囚", "de_ling": 0, "de_ling_of": 20, "de_di": 20, "de_di_of": 40, "de_shi": 30, "de_shi_of": 30}, )"
        R"("fuyi": ["金", "木", "水"], "buque": ["金"], "agree": false})";
    EXPECT_NE(o.out.find(noon), std::string::npos);
    std::string branches;
    // Each branch name follows the 11 characters of "branch": " and is 2 bytes in GBK, the default
    // output, so the twelve names joined must read in order from 子 to 亥.
    for (std::size_t at = o.out.find(R"("branch": ")"); at != std::string::npos;
         at = o.out.find(R"("branch": ")", at + 1))
        branches += o.out.substr(at + 11, 2);
    EXPECT_EQ(branches, "子丑寅卯辰巳午未申酉戌亥");

    // TSV: the row holds what is favoured at every hour and at some, then a table of the hours.
    Outcome tsv = Bazi({"2000-01-01"});
    std::vector<std::string> lines;
    // Splits the output on newlines, relying on every line, the last one included, ending in one.
    for (std::size_t at = 0; at < tsv.out.size();) {
        std::size_t end = tsv.out.find('\n', at);
        lines.push_back(tsv.out.substr(at, end - at));
        at = end + 1;
    }
    // Sixteen lines: the header, the row, a blank line, the hours' header and twelve hours.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_TRUE(lines[1].ends_with("\t戊土\t乙,癸,丁己,\t劫财,偏印,日主,\t正官,正财,正印/劫财,\t城头土,涧下水,天上火,"
                                   "\t\t\t\t\t\t\t\t\t金木水火土\t金"))
        << lines[1];
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "时辰\t起\t时柱\t藏干\t十神\t藏干十神\t纳音\t月令\t得令（20）\t得地（40）\t得势（30）\t得分\t"
                        "强弱\t扶抑喜用\t补缺喜用");
    EXPECT_EQ(lines[10], "午\t11:00\t戊午\t丁己\t比肩\t正印/劫财\t天上火\t囚\t0\t20\t30\t56\t身强\t金木水\t金");
}

// Every refusal writes nothing to standard output and one line, prefixed with the command, to
// standard error, with status 2.
TEST(BaziCommand, BadInputExitsWithTwoAndOneLine)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each case breaks one rule: a date or time of day that does not exist, a year, longitude or
    // offset out of range, a bad option value or a missing one, an unknown option, a wrong number
    // of arguments, or arguments in the wrong order.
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
        // Status 2 is expected for every case, whichever rule it breaks.
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "naming-cli: bazi: " + std::string(c.message) + "\n");
    }
}

} // namespace
