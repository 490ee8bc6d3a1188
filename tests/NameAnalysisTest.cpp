/*
 * Runs queries on a MemoryDialog and compares the report text, split at CR LF, with expected
 * reports line by line. With nothing typed, the dialog's starting characters give 孙行者 as a double
 * name, or 孙行 once the double-name flag is off. The expected reports show the rows the code
 * writes: each character marked common or not, then the grids with their verdicts and the
 * characters each is taken from. A double name adds the 外格 rows. The tests cover a whole report of
 * each kind, the calamity verdict line across several names, and the marking of uncommon
 * characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MemoryDialog.h"
#include "TestText.h"
#include "resource.h"

using namespace vuvu;

namespace {

// The result is only in the form after ClickQuery, so every test reads the report through this
// helper instead of reading m_strResult on its own.
std::string Query(MemoryDialog& dialog)
{
    dialog.ClickQuery();
    return std::string(dialog.Form().m_strResult.Bytes());
}

// Nothing is typed, so the report is of the dialog's starting characters 孙, 行 and 者.
TEST(NameAnalysis, DoubleNameReportOfTheSampleName)
{
    MemoryDialog dialog;
    const std::vector<std::string> expected = {
        "孙(常用字)+行(常用字)+者(常用字)",
        "",
        "此姓名对应的五格及其运数如下:",
        "",
        "天格：大吉 妇女德行优良运 ",
        "\t主导(姓氏):孙",
        "",
        "人格：大吉 妇女德行优良运 富贵运 升官运 ",
        "\t主导(姓氏+名第一个字):孙+行",
        "",
        "地格：大吉 妇女德行优良运 富贵运 升官运 ",
        "\t主导(名):行+者",
        "",
        "天/地/人 劫数：一生平安",
        "\t主导(天地人三格):孙+行+者",
        "",
        "总格：险灾 女性寡运 ",
        "\t主导(姓+名):孙+行+者",
        "",
        "外格：大吉 ",
        "\t主导(名):行+者",
        "",
    };
    std::string report = Query(dialog);
    EXPECT_EQ(CrLfLines(report), expected);
    // The expected lines alone do not show how the text ends, so the final CR LF is checked
    // separately.
    EXPECT_TRUE(report.ends_with("\r\n"));
}

// With the flag off, 者 is left out: 人格 is taken from 姓+名, 地格 from 行 alone, and there are no 外格
// rows.
TEST(NameAnalysis, SingleNameReportOfSunXing)
{
    MemoryDialog dialog;
    dialog.SetDoubleName(false);
    const std::vector<std::string> expected = {
        "孙(常用字)+行(常用字)",
        "",
        "此姓名对应的五格及其运数如下:",
        "",
        "天格：大吉 妇女德行优良运 ",
        "\t主导(姓氏):孙",
        "",
        "人格：大吉 妇女德行优良运 富贵运 升官运 ",
        "\t主导(姓+名):孙+行",
        "",
        "地格：大吉 ",
        "\t主导(名):行",
        "",
        "天/地/人 劫数：一生平安",
        "\t主导(天地人三格):孙+行",
        "",
        "总格：大吉 ",
        "\t主导(姓+名):孙+行",
        "",
    };
    EXPECT_EQ(CrLfLines(Query(dialog)), expected);
}

TEST(NameAnalysis, CalamityVerdictNeedsTwoCalamityGrids)
{
    struct Case {
        const char* surname;
        const char* given1;
        const char* verdictLine;
    };
    // The grid numbers in the comments show the rule: 于大 (4, 6, 4) has two calamity grids and gets
    // 消灾安生, while 于丁 (4, 5, 3) has only 天格 and gets 一生平安.
    const Case cases[] = {
        {"于", "一", "天/地/人 劫数：消灾安生"}, // 天格 4, 人格 4, 地格 2
        {"于", "乙", "天/地/人 劫数：消灾安生"}, {"孙", "行", "天/地/人 劫数：一生平安"}, // 11, 16, 7
        {"于", "大", "天/地/人 劫数：消灾安生"},                                          // 4, 6, 4: 天格 and 地格
        {"孙", "一", "天/地/人 劫数：一生平安"},                                          // 11, 11, 2: none
        {"于", "丁", "天/地/人 劫数：一生平安"},                                          // 4, 5, 3: 天格 alone
    };
    for (const Case& c : cases) {
        MemoryDialog dialog;
        dialog.SetDoubleName(false);
        dialog.Type(IDC_SURNAME, c.surname);
        dialog.Type(IDC_GIVEN1, c.given1);
        std::vector<std::string> lines = CrLfLines(Query(dialog));
        // A single-name report has 19 lines, and index 13 is the 劫数 line, as in the single-name
        // report above.
        ASSERT_EQ(lines.size(), 19u);
        EXPECT_EQ(lines[13], c.verdictLine) << c.surname << c.given1;
        // No verdict in any row may name 多劫运, whichever names are in the cases.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("多劫运"), std::string::npos);
    }
}

TEST(NameAnalysis, MarksACharacterThatIsNotCommon)
{
    MemoryDialog dialog;
    dialog.SetDoubleName(false);
    // 孓 takes the first given place and is marked 非常用字.
    dialog.Type(IDC_GIVEN1, "孓");
    EXPECT_EQ(CrLfLines(Query(dialog)).front(), "孙(常用字)+孓(非常用字)");

    // Turning the double name back on keeps 孓 in the first place, so the second query reports both
    // typed characters.
    dialog.SetDoubleName(true);
    dialog.Type(IDC_GIVEN2, "诓");
    EXPECT_EQ(CrLfLines(Query(dialog)).front(), "孙(常用字)+孓(非常用字)+诓(非常用字)");
}

} // namespace
