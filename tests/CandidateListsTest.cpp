/*
 * Tests the four candidate-list writers. Each writer runs on a NamingForm holding only stroke
 * counts and writes into a ReportBuffer. Rows are pulled back out with CandidateRows and compared
 * whole, with each grid's class and the trailing kMark. The tests also check that rows are never
 * empty for the two surname-only lists, that the trial stroke count is left in the form, and that
 * each row is followed by its AppendStrokeGroup text. A last test checks that an oversized report
 * still fits the buffer uncut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CandidateLists.h"
#include "ReportBuffer.h"
#include "StrokeDict.h"
#include "TestText.h"

using namespace vuvu;

namespace {

// A row ends either with this mark or with a bare trailing blank, so the expected rows must carry
// it exactly.
const std::string kMark = "******女孩慎用******";

enum class List { SingleName, SurnameOnly, FirstCharacter, SecondCharacter };

// The form is returned with the text because the writers change its stroke fields; see the test
// that expects 31 left behind.
struct ListRun {
    std::string text;
    NamingForm form;
};

// Runs one list on a form holding only the given stroke counts; the missing count starts at 0.
ListRun Candidates(List list, int surname, int given1 = 0, int given2 = 0)
{
    NamingForm form;
    form.m_nSurnameStrokes = surname;
    form.m_nGiven1Strokes = given1;
    form.m_nGiven2Strokes = given2;
    // Each call gets a fresh buffer, so no text from an earlier run can leak into the rows.
    ReportBuffer buffer;
    switch (list) {
    case List::SingleName: WriteSingleNameCandidates(form, buffer.Text()); break;
    case List::SurnameOnly: WriteSurnameOnlyCandidates(form, buffer.Text()); break;
    case List::FirstCharacter: WriteFirstCharacterCandidates(form, buffer.Text()); break;
    case List::SecondCharacter: WriteSecondCharacterCandidates(form, buffer.Text()); break;
    }
    // The text is copied out because the buffer dies with this call.
    return {buffer.Text().Text(), form};
}

// Each heading must match the writer's own, both CRLF pairs included. The main test checks it as a
// prefix, and as the whole text when a list has no rows.
const char* Heading(List list)
{
    switch (list) {
    case List::SingleName: return "单名可用字如下:\r\n\r\n";
    case List::SurnameOnly: return "先按照姓氏的笔画提供第一个字的可用参考如下:\r\n\r\n";
    case List::FirstCharacter: return "名<第一个字>可用字如下:\r\n\r\n";
    case List::SecondCharacter: return "名<第二个字>可用字如下:\r\n\r\n";
    }
    // This is reached only by a value outside the enum.
    return "";
}

// Every row whole: the count, each grid's class in its own slot, the mark. A list without rows
// is its heading alone.
TEST(CandidateLists, EachListWritesItsHeadingThenExactlyTheseRows)
{
    struct Case {
        List list;
        // For example {FirstCharacter, 10, 6} runs with surname 10, given1 0 and given2 6.
        // {SecondCharacter, 10, 6} runs with given1 6.
        int surname, other; // other: G2 for the first-character list, G1 for the second
        std::vector<std::string> rows;
    };
    // One case per list, its rows one per line.
    // clang-format off
    const Case cases[] = {
        {List::SurnameOnly, 10, 0, // 孙: 23 (人格 33) and 30 (人格 40) give no row
         {
             "1笔 人格[大吉] ",
             "3笔 人格[大吉] ",
             "5笔 人格[大吉] ",
             "6笔 人格[大吉] ",
             "7笔 人格[次吉] ",
             "8笔 人格[大吉] ",
             "11笔 人格[大吉] " + kMark,
             "13笔 人格[大吉] " + kMark,
             "14笔 人格[大吉] ",
             "15笔 人格[大吉] ",
             "17笔 人格[次吉] ",
             "19笔 人格[大吉] " + kMark,
             "20笔 人格[次吉] ",
             "21笔 人格[大吉] ",
             "22笔 人格[大吉] ",
             "25笔 人格[大吉] ",
             "27笔 人格[大吉] ",
             "28笔 人格[次吉] ",
             "29笔 人格[大吉] " + kMark,
         }},
        {List::SecondCharacter, 10, 6, // 孙行: 1, 10, 17 and 24 fail on 外格, 总格, 总格, 总格
         {
             "2 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] ",
             "5 人格[大吉] 地格[大吉] 总格[大吉] 外格[次吉] " + kMark,
             "7 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "15 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "23 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "29 人格[大吉] 地格[大吉] 总格[大吉] 外格[次吉] ",
         }},
        {List::SingleName, 10, 0, // 孙
         {
             "5笔 人格[大吉] 地格[次吉] 总格[大吉] 外格[2] ",
             "6笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[2] ",
             "7笔 人格[次吉] 地格[大吉] 总格[次吉] 外格[2] ",
             "14笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[2] ",
             "15笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[2] ",
             "17笔 人格[次吉] 地格[大吉] 总格[次吉] 外格[2] ",
             "20笔 人格[次吉] 地格[大吉] 总格[次吉] 外格[2] " + kMark,
             "22笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[2] " + kMark,
             "28笔 人格[次吉] 地格[大吉] 总格[次吉] 外格[2] " + kMark,
             "29笔 人格[大吉] 地格[次吉] 总格[大吉] 外格[2] " + kMark,
         }},
        {List::FirstCharacter, 10, 6, // 外格 7 on every row
         {
             "1笔 人格[大吉] 地格[大吉] 总格[次吉] 外格[大吉] ",
             "5笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "7笔 人格[次吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "11笔 人格[大吉] 地格[次吉] 总格[次吉] 外格[大吉] " + kMark,
             "15笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "19笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "21笔 人格[大吉] 地格[次吉] 总格[大吉] 外格[大吉] ",
             "25笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] ",
             "29笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
         }},
        {List::FirstCharacter, 10, 20, // 外格 21 marks every row
         {
             "1笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "5笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "7笔 人格[次吉] 地格[次吉] 总格[大吉] 外格[大吉] " + kMark,
             "11笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "15笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "17笔 人格[次吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "21笔 人格[大吉] 地格[大吉] 总格[次吉] 外格[大吉] " + kMark,
             "27笔 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
         }},
        {List::SecondCharacter, 10, 16, // 人格 26 is 险灾 and a caution number
         {
             "5 人格[险灾] 地格[大吉] 总格[大吉] 外格[次吉] " + kMark,
             "15 人格[险灾] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
             "22 人格[险灾] 地格[次吉] 总格[大吉] 外格[大吉] " + kMark,
         }},
        {List::SurnameOnly, 1, 0, // count 30 is tried and accepted
         {
             "2笔 人格[大吉] ",
             "4笔 人格[大吉] ",
             "5笔 人格[次吉] ",
             "6笔 人格[大吉] ",
             "7笔 人格[大吉] ",
             "10笔 人格[大吉] ",
             "12笔 人格[大吉] ",
             "14笔 人格[大吉] ",
             "15笔 人格[大吉] ",
             "16笔 人格[次吉] ",
             "17笔 人格[大吉] ",
             "20笔 人格[大吉] " + kMark,
             "22笔 人格[大吉] " + kMark,
             "23笔 人格[大吉] ",
             "24笔 人格[大吉] ",
             "26笔 人格[次吉] ",
             "28笔 人格[大吉] " + kMark,
             "29笔 人格[次吉] ",
             "30笔 人格[大吉] ",
         }},
        {List::FirstCharacter, 15, 19, {}},
        {List::FirstCharacter, 18, 29, {}},
        {List::FirstCharacter, 19, 15, {}},
        {List::FirstCharacter, 25, 29, {}},
        {List::FirstCharacter, 29, 18, {}},
        {List::FirstCharacter, 29, 25, {}},
        {List::SecondCharacter, 29, 5, {}},
        {List::SecondCharacter, 12, 26, {}},
        {List::SecondCharacter, 19, 29, {}},
        {List::SecondCharacter, 25, 29, {}},
        {List::SecondCharacter, 27, 30, {}},
        {List::SecondCharacter, 28, 26, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The first-character list looks for a first character with the second one fixed, so
        // `other` goes into given2. The other lists take it as given1, and the single-name and
        // surname-only lists leave it at 0.
        ListRun run = c.list == List::FirstCharacter ? Candidates(c.list, c.surname, 0, c.other)
                                                     : Candidates(c.list, c.surname, c.other);
        std::string where = std::to_string(c.surname) + "," + std::to_string(c.other);
        EXPECT_TRUE(run.text.starts_with(Heading(c.list))) << where;
        EXPECT_EQ(CandidateRows(run.text), c.rows) << where;
        // With no rows, nothing may follow the heading, not even blank lines.
        if (c.rows.empty()) {
            EXPECT_EQ(run.text, Heading(c.list)) << where;
        }
    }
}

TEST(CandidateLists, TheSingleNameAndSurnameOnlyListsAreNeverEmpty)
{
    // Every surname count from 1 to 30 must yield at least one row in both lists.
    for (int s = 1; s <= 30; ++s) {
        EXPECT_FALSE(CandidateRows(Candidates(List::SingleName, s).text).empty()) << s;
        EXPECT_FALSE(CandidateRows(Candidates(List::SurnameOnly, s).text).empty()) << s;
    }
}

TEST(CandidateLists, CountThirtyIsTriedAndTheTrialCountIsLeftAtThirtyOne)
{
    ListRun run = Candidates(List::SurnameOnly, 1);
    std::vector<std::string> rows = CandidateRows(run.text);
    ASSERT_FALSE(rows.empty());
    // Surname 1 accepts count 30, so the last row shows that 30 is inside the loop's range.
    EXPECT_EQ(rows.back(), "30笔 人格[大吉] ");
    EXPECT_TRUE(run.text.ends_with("30笔 人格[大吉] \r\n鹂(火)(li) 鲡(火)(li) 鸾(火)(luan) 馕(火)(nang) \r\n\r\n\r\n"));
    // The writer counts with the form's own given1 field and leaves it one past the last count
    // tried.
    EXPECT_EQ(run.form.m_nGiven1Strokes, 31);

    ListRun second = Candidates(List::SecondCharacter, 10, 6);
    // The second-character list moves only given2; the other two counts come back as they went in.
    EXPECT_EQ(second.form.m_nGiven2Strokes, 31);
    EXPECT_EQ(second.form.m_nGiven1Strokes, 6);
    EXPECT_EQ(second.form.m_nSurnameStrokes, 10);
}

TEST(CandidateLists, EachRowIsFollowedByTheCharactersOfItsCount)
{
    ListRun run = Candidates(List::SecondCharacter, 10, 6);
    std::string expected = "名<第二个字>可用字如下:\r\n\r\n";
    for (const std::string& row : CandidateRows(run.text)) {
        // The extra 1024 bytes leave room beyond the group's own buffer size, so a cut group
        // cannot hide a mismatch.
        char group[kStrokeGroupBufferSize + 1024] = "";
        ReportText text(group, sizeof group);
        // std::stoi reads the leading count and stops at the first non-digit: "15 人格[...]" gives
        // 15, and so would "15笔".
        AppendStrokeGroup(std::stoi(row), text);
        // Rebuilding the whole text from heading, rows and groups shows the writer adds nothing
        // between or after them.
        expected += row + "\r\n" + group;
    }
    EXPECT_EQ(run.text, expected);
}

TEST(CandidateLists, EveryStrokeGroupWithARowEachFitsTheReportBuffer)
{
    // More than any list can hold: the longest heading, thirty of the longest rows, all groups.
    ReportBuffer buffer;
    ReportText& report = buffer.Text();
    report.Append("先按照姓氏的笔画提供第一个字的可用参考如下:\r\n\r\n");
    for (int n = 1; n <= 30; ++n) {
        report.AppendFormat("%d笔 人格[%s] 地格[%s] 总格[%s] 外格[%s] %s\r\n", n, "险灾", "险灾", "险灾", "险灾",
                            kMark.c_str());
        AppendStrokeGroup(n, report);
    }
    // IsCut stays false only if no append overflowed. The error text's absence shows every stroke
    // group was fetched.
    EXPECT_FALSE(report.IsCut());
    EXPECT_EQ(std::string(report.Text()).find("获取详细字集失败"), std::string::npos);
}

} // namespace
