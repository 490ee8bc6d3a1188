// names --birth: the search keeps to the elements the birth chart lacks, unless --element says
// otherwise, and a birth time that cannot be read is one line and exit status 2.
#include <gtest/gtest.h>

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

TEST(BirthElements, TheChartsMissingElementsOrAllFive)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2000-01-01 00:00", "金"},          // 己卯 丙子 戊午 壬子
        {"1990-05-15 07:00", "木水"},        // 庚午 辛巳 庚辰 庚辰
        {"2000-07-01 05:00", "金木水火土"},  // none missing
        {"2000-07-01T05:00", "金木水火土"},  // the same, as ISO 8601 writes it
        {" 1990-05-15   07:00:00 ", "木水"}, // blanks around and between
    };
    for (auto [birth, elements] : cases) {
        std::string error;
        EXPECT_EQ(BirthElements(birth, error), GbkToUtf8(elements)) << birth << ": " << error;
    }
}

TEST(BirthElements, NamesKeepToThemUnlessElementSaysOtherwise)
{
    NameFixture f; // 丁 火, 玉 and 君 木, 行 水
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{"孙", "--birth", "1990-05-15 07:00"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--birth=2000-07-01 05:00"}, {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        {{"孙", "--single", "--birth", "1990-03-15 01:00"}, {"孙行"}}, // 五行缺水
        {{"孙", "--birth", "1990-03-15 01:00"}, {}},
        {{"孙", "--birth", "1990-03-15 01:00", "--element", "木水"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--element", "火", "--birth", "1990-05-15 07:00", "--single"}, {}},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunNames(U8(c.args), false, out, err, f.index), 0) << err.str();
        std::vector<std::string> lines = SplitLines(*Utf8ToGbk(out.str()), "\n");
        std::vector<std::string> names;
        for (std::size_t i = 1; i < lines.size(); ++i)
            names.push_back(lines[i].substr(0, lines[i].find('\t')));
        EXPECT_EQ(names, c.names) << testing::PrintToString(U8(c.args));
    }
}

TEST(BirthElements, ABirthThatCannotBeReadIsOneLine)
{
    NameFixture f;
    const std::pair<const char*, const char*> cases[] = {
        {"2001-02-29 12:00", "there is no such date as 2001-02-29 (2001-02 has 28 days)"},
        {"2000-01-01 24:00", "there is no such time of day as 24:00 (00:00 to 23:59:59)"},
        {"1899-12-31 12:00", "the year 1899 is outside 1900 to 2100"},
        {"2000-01-01", "'2000-01-01' is not a date and time of birth, 'YYYY-MM-DD HH:MM'"},
        {"2000-01-01 12:00 +08:00", "'2000-01-01 12:00 +08:00' is not a date and time of birth, 'YYYY-MM-DD HH:MM'"},
    };
    for (auto [birth, message] : cases) {
        std::ostringstream out, err;
        // Also with --element, which would not use it.
        EXPECT_EQ(RunNames({GbkToUtf8("孙"), "--element", GbkToUtf8("木"), "--birth", birth}, false, out, err, f.index),
                  2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(err.str(), "naming-cli: names: --birth: " + std::string(message) + "\n");
    }
}

} // namespace
