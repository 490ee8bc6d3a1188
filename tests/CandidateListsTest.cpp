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

const std::string kMark = "******女孩慎用******";

enum class List { SingleName, SurnameOnly, FirstCharacter, SecondCharacter };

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
    ReportBuffer buffer;
    switch (list) {
    case List::SingleName: WriteSingleNameCandidates(form, buffer.Text()); break;
    case List::SurnameOnly: WriteSurnameOnlyCandidates(form, buffer.Text()); break;
    case List::FirstCharacter: WriteFirstCharacterCandidates(form, buffer.Text()); break;
    case List::SecondCharacter: WriteSecondCharacterCandidates(form, buffer.Text()); break;
    }
    return {buffer.Text().Text(), form};
}

std::string Marked(bool mark) { return mark ? " " + kMark : " "; }

std::vector<int> Counts(const std::vector<std::string>& rows)
{
    std::vector<int> counts;
    for (const std::string& row : rows)
        counts.push_back(std::stoi(row));
    return counts;
}

TEST(CandidateLists, SurnameOnlyListForSun)
{
    struct Row {
        int count;
        const char* luck;
        bool mark;
    };
    const Row table[] = {
        {1, "大吉", false},  {3, "大吉", false},  {5, "大吉", false},  {6, "大吉", false},  {7, "次吉", false},
        {8, "大吉", false},  {11, "大吉", true},  {13, "大吉", true},  {14, "大吉", false}, {15, "大吉", false},
        {17, "次吉", false}, {19, "大吉", true},  {20, "次吉", false}, {21, "大吉", false}, {22, "大吉", false},
        {25, "大吉", false}, {27, "大吉", false}, {28, "次吉", false}, {29, "大吉", true},
    };
    std::vector<std::string> expected;
    for (const Row& r : table)
        expected.push_back(std::to_string(r.count) + "笔 人格[" + r.luck + "]" + Marked(r.mark));
    ListRun run = Candidates(List::SurnameOnly, 10);
    EXPECT_TRUE(run.text.starts_with("先按照姓氏的笔画提供第一个字的可用参考如下:\r\n\r\n1笔 人格[大吉] \r\n"));
    EXPECT_EQ(CandidateRows(run.text), expected);
}

TEST(CandidateLists, SecondCharacterListForSunXing)
{
    const std::vector<std::string> expected = {
        "2 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] ",
        "5 人格[大吉] 地格[大吉] 总格[大吉] 外格[次吉] " + kMark,
        "7 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
        "15 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
        "23 人格[大吉] 地格[大吉] 总格[大吉] 外格[大吉] " + kMark,
        "29 人格[大吉] 地格[大吉] 总格[大吉] 外格[次吉] ",
    };
    ListRun run = Candidates(List::SecondCharacter, 10, 6);
    EXPECT_TRUE(run.text.starts_with("名<第二个字>可用字如下:\r\n\r\n"));
    EXPECT_EQ(CandidateRows(run.text), expected);
}

TEST(CandidateLists, SingleNameListForSun)
{
    ListRun run = Candidates(List::SingleName, 10);
    std::vector<std::string> rows = CandidateRows(run.text);
    EXPECT_EQ(Counts(rows), (std::vector<int>{5, 6, 7, 14, 15, 17, 20, 22, 28, 29}));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "5笔 人格[大吉] 地格[次吉] 总格[大吉] 外格[2] ");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        bool marked = rows[i].ends_with(kMark);
        int count = std::stoi(rows[i]);
        EXPECT_EQ(marked, count == 20 || count == 22 || count == 28 || count == 29) << rows[i];
    }
}

TEST(CandidateLists, FirstCharacterListsWithAFixedOuterGrid)
{
    struct Case {
        int surname, given2;
        std::vector<int> counts;
        std::vector<int> unmarked;
        const char* outer;
    };
    const Case cases[] = {
        {10, 6, {1, 5, 7, 11, 15, 19, 21, 25, 29}, {1, 21, 25}, "外格[大吉]"},
        {10, 20, {1, 5, 7, 11, 15, 17, 21, 27}, {}, "外格[大吉]"},  // 外格 21 marks every row
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows = CandidateRows(Candidates(List::FirstCharacter, c.surname, 0, c.given2).text);
        EXPECT_EQ(Counts(rows), c.counts);
        for (const std::string& row : rows) {
            int count = std::stoi(row);
            bool unmarked = std::find(c.unmarked.begin(), c.unmarked.end(), count) != c.unmarked.end();
            EXPECT_EQ(row.ends_with(kMark), !unmarked) << row;
            EXPECT_NE(row.find(c.outer), std::string::npos) << row;
            EXPECT_NE(row.find("笔 人格["), std::string::npos) << row;
        }
    }
}

TEST(CandidateLists, AFixedPersonGridThatIsNotFavourable)
{
    std::vector<std::string> rows = CandidateRows(Candidates(List::SecondCharacter, 10, 16).text);
    EXPECT_EQ(Counts(rows), (std::vector<int>{5, 15, 22}));
    for (const std::string& row : rows) {
        EXPECT_NE(row.find("人格[险灾]"), std::string::npos) << row;
        EXPECT_TRUE(row.ends_with(kMark)) << row;
    }
}

TEST(CandidateLists, SomeListsHoldTheirHeadingAlone)
{
    struct Case {
        List list;
        int surname, other;
        const char* heading;
    };
    const Case cases[] = {
        {List::FirstCharacter, 15, 19, "名<第一个字>可用字如下:\r\n\r\n"},
        {List::FirstCharacter, 18, 29, "名<第一个字>可用字如下:\r\n\r\n"},
        {List::FirstCharacter, 19, 15, "名<第一个字>可用字如下:\r\n\r\n"},
        {List::FirstCharacter, 25, 29, "名<第一个字>可用字如下:\r\n\r\n"},
        {List::FirstCharacter, 29, 18, "名<第一个字>可用字如下:\r\n\r\n"},
        {List::FirstCharacter, 29, 25, "名<第一个字>可用字如下:\r\n\r\n"},
        {List::SecondCharacter, 29, 5, "名<第二个字>可用字如下:\r\n\r\n"},
        {List::SecondCharacter, 12, 26, "名<第二个字>可用字如下:\r\n\r\n"},
        {List::SecondCharacter, 19, 29, "名<第二个字>可用字如下:\r\n\r\n"},
        {List::SecondCharacter, 25, 29, "名<第二个字>可用字如下:\r\n\r\n"},
        {List::SecondCharacter, 27, 30, "名<第二个字>可用字如下:\r\n\r\n"},
        {List::SecondCharacter, 28, 26, "名<第二个字>可用字如下:\r\n\r\n"},
    };
    for (const Case& c : cases) {
        ListRun run = c.list == List::FirstCharacter ? Candidates(c.list, c.surname, 0, c.other)
                                                 : Candidates(c.list, c.surname, c.other);
        EXPECT_EQ(run.text, c.heading) << c.surname << "," << c.other;
    }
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
    EXPECT_EQ(rows.back(), "30笔 人格[大吉] ");
    EXPECT_TRUE(run.text.ends_with("30笔 人格[大吉] \r\n鹂(火)(li) 鲡(火)(li) 鸾(火)(luan) 馕(火)(nang) \r\n\r\n\r\n"));
    EXPECT_EQ(run.form.m_nGiven1Strokes, 31);

    ListRun second = Candidates(List::SecondCharacter, 10, 6);
    EXPECT_EQ(second.form.m_nGiven2Strokes, 31);
    EXPECT_EQ(second.form.m_nGiven1Strokes, 6);
    EXPECT_EQ(second.form.m_nSurnameStrokes, 10);
}

TEST(CandidateLists, EachRowIsFollowedByTheCharactersOfItsCount)
{
    ListRun run = Candidates(List::SecondCharacter, 10, 6);
    std::string expected = "名<第二个字>可用字如下:\r\n\r\n";
    for (const std::string& row : CandidateRows(run.text)) {
        char group[kStrokeGroupBufferSize + 1024] = "";
        ReportText text(group, sizeof group);
        AppendStrokeGroup(std::stoi(row), text);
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
    EXPECT_FALSE(report.IsCut());
    EXPECT_EQ(std::string(report.Text()).find("获取详细字集失败"), std::string::npos);
}

} // namespace
