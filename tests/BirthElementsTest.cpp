// names --birth: the search keeps to the elements the birth chart favours, by 扶抑 unless
// --favour says 补缺, and by what holds at every hour for a date alone, unless --element says
// otherwise; what it followed is one line on standard error, and a birth time that cannot be
// read is one line and exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "BirthElements.h"
#include "GbkText.h"
#include "NameFixture.h"
#include "NamesCommand.h"
#include "TestText.h"

using namespace vuvu;

namespace {

std::vector<std::string> U8(const std::vector<std::string>& gbk)
{
    std::vector<std::string> utf8;
    for (const std::string& text : gbk)
        utf8.push_back(GbkToUtf8(text));
    return utf8;
}

TEST(BirthElements, WhatEachMethodFavoursOrAllFive)
{
    struct Case {
        const char* birth;
        const char *fuyi, *buque;
    };
    const Case cases[] = {
        {"2000-01-01 00:00", "火土", "金"},         // 己卯 丙子 戊午 壬子: 戊土 身弱 (33)
        {"1990-05-15 07:00", "金木水火土", "木水"}, // 庚午 辛巳 庚辰 庚辰: 庚金 中和 (54)
        {"2000-07-01 05:00", "金土", "金木水火土"}, // 庚辰 壬午 庚申 己卯: 庚金 身弱 (40), none missing
        {"2000-07-01T05:00", "金土", "金木水火土"}, // the same, as ISO 8601 writes it
        {" 1990-05-15   07:00:00 ", "金木水火土", "木水"}, // blanks around and between
        {"2024-03-15", "火土", "金木水火土"},              // a date alone: weak at every hour; missing at some
        {"2024-03-11", "金木水火土", "金木水火土"},        // strong at some hours, 中和 at others
    };
    for (const Case& c : cases) {
        for (auto [method, elements] :
             {std::pair{FavourMethod::Fuyi, c.fuyi}, std::pair{FavourMethod::Buque, c.buque}}) {
            std::string error;
            std::optional<BirthFavour> favoured = BirthElements(c.birth, method, error);
            ASSERT_TRUE(favoured) << c.birth << ": " << error;
            EXPECT_EQ(favoured->elements, GbkToUtf8(elements)) << c.birth;
        }
    }
}

TEST(BirthElements, TheLineSaysWhatWasFollowedAndWhatTheOtherGives)
{
    struct Case {
        const char* birth;
        FavourMethod method;
        const char* note;
    };
    const Case cases[] = {
        {"2024-03-15 08:30", FavourMethod::Fuyi,
         "日主戊土 身弱 (40: 得令 0/20, 得地 16/40, 得势 20/30); names follow 扶抑: 火土 (补缺: 金水 instead)"},
        {"2024-03-15 08:30", FavourMethod::Buque,
         "日主戊土 身弱 (40: 得令 0/20, 得地 16/40, 得势 20/30); names follow 补缺: 金水 (扶抑: 火土 instead)"},
        {"1990-05-15 07:00", FavourMethod::Fuyi,
         "日主庚金 中和 (54: 得令 0/20, 得地 19/40, 得势 30/30); names follow 扶抑 favours none, so any of "
         "金木水火土 (补缺: 木水 instead)"},
        {"2024-03-15", FavourMethod::Fuyi,
         "no time of birth, so the chart is read at each of the 12 时辰; names follow what 扶抑 favours at all of "
         "them: 火土"},
        {"2024-03-15", FavourMethod::Buque,
         "no time of birth, so the chart is read at each of the 12 时辰; names follow what 补缺 favours at all of "
         "them: none, so any of 金木水火土 (left out, favoured at some hours only: 金水)"},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<BirthFavour> favoured = BirthElements(c.birth, c.method, error);
        ASSERT_TRUE(favoured) << c.birth << ": " << error;
        EXPECT_EQ(favoured->note, GbkToUtf8(c.note));
    }
}

TEST(BirthElements, FavourIsNamedInChineseOrInLetters)
{
    EXPECT_EQ(FavourMethodNamed(GbkToUtf8("扶抑")), FavourMethod::Fuyi);
    EXPECT_EQ(FavourMethodNamed("fuyi"), FavourMethod::Fuyi);
    EXPECT_EQ(FavourMethodNamed(GbkToUtf8("补缺")), FavourMethod::Buque);
    EXPECT_EQ(FavourMethodNamed("buque"), FavourMethod::Buque);
    for (const char* word : {"", "Fuyi", "扶", "调候", "fuyi "})
        EXPECT_EQ(FavourMethodNamed(GbkToUtf8(word)), std::nullopt) << word;
}

TEST(BirthElements, NamesKeepToThemUnlessElementSaysOtherwise)
{
    NameFixture f; // 丁 火, 玉 and 君 木, 行 水
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // 补缺: 木水 missing; all five when none is.
        {{"孙", "--birth", "1990-05-15 07:00", "--favour", "补缺"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--favour=buque", "--birth=2000-07-01 05:00"},
         {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        {{"孙", "--single", "--birth", "1990-03-15 01:00", "--favour", "buque"}, {"孙行"}}, // 五行缺水
        {{"孙", "--birth", "1990-03-15 01:00", "--favour", "补缺"}, {}},
        // 扶抑 by default: 中和 favours none, so all five; 己土 身弱 wants 火土.
        {{"孙", "--birth", "1990-05-15 07:00"}, {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        {{"孙", "--birth", "1990-03-15 01:00", "--favour", "扶抑"}, {}},
        // 甲辰 癸酉 甲申 庚午: 甲木 身弱 (30) wants 木水; 补缺 lacks nothing and narrows nothing.
        {{"孙", "--birth", "2024-09-17 12:00"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--birth", "2024-09-17 12:00", "--favour", "fuyi"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--birth", "2024-09-17 12:00", "--favour", "buque"},
         {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        // A date alone: what holds at every hour. 2024-09-17 is weak from 丑 to 戌 but 中和 at
        // 子 (甲子) and 亥 (乙亥), so nothing holds at all twelve.
        {{"孙", "--birth", "2024-09-17"}, {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        // --element overrides both.
        {{"孙", "--birth", "1990-03-15 01:00", "--element", "木水"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--element", "火", "--birth", "1990-05-15 07:00", "--single", "--favour", "buque"}, {}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunNames(U8(c.args), false, out, err, f.index), 0) << err.str();
        std::vector<std::string> lines = SplitLines(*Utf8ToGbk(out.str()), "\n");
        std::vector<std::string> names;
        for (std::size_t i = 1; i < lines.size(); ++i)
            names.push_back(lines[i].substr(0, lines[i].find('\t')));
        EXPECT_EQ(names, c.names) << testing::PrintToString(U8(c.args));
        // What --birth followed is said in one line (first), unless --element chose the elements.
        const bool typed = std::find(c.args.begin(), c.args.end(), "--element") != c.args.end();
        EXPECT_EQ(err.str().starts_with("naming-cli: names: --birth: "), !typed) << err.str();
        EXPECT_EQ(err.str().find("--birth"), typed ? std::string::npos : 19) << err.str();
    }
}

TEST(BirthElements, ABirthThatCannotBeReadIsOneLine)
{
    NameFixture f;
    const std::pair<const char*, const char*> cases[] = {
        {"2001-02-29 12:00", "there is no such date as 2001-02-29 (2001-02 has 28 days)"},
        {"2000-01-01 24:00", "there is no such time of day as 24:00 (00:00 to 23:59:59)"},
        {"1899-12-31 12:00", "the year 1899 is outside 1900 to 2100"},
        {"2024-03-05", "the month pillar changes at 10:23 on that day (a solar term): give the time of birth"},
        {"2000-01-01 12:00 +08:00",
         "'2000-01-01 12:00 +08:00' is not a date and time of birth, 'YYYY-MM-DD HH:MM' (or the date alone)"},
        {"", "'' is not a date and time of birth, 'YYYY-MM-DD HH:MM' (or the date alone)"},
    };
    for (auto [birth, message] : cases) {
        std::ostringstream out, err;
        // Also with --element, which would not use it.
        EXPECT_EQ(RunNames({GbkToUtf8("孙"), "--element", GbkToUtf8("木"), "--birth", birth}, false, out, err, f.index),
                  2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "naming-cli: names: --birth: " + std::string(message) + "\n");
    }
    for (const char* method : {"", "调候", "FUYI"}) {
        std::ostringstream out, err;
        EXPECT_EQ(RunNames({GbkToUtf8("孙"), "--birth", "2000-01-01 12:00", "--favour", GbkToUtf8(method)}, false, out,
                           err, f.index),
                  2);
        EXPECT_EQ(err.str(), GbkToUtf8("naming-cli: names: --favour takes 扶抑 (fuyi) or 补缺 (buque)\n"));
    }
}

} // namespace
