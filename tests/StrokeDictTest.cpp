/*
 * Tests lookups over the stroke dictionary text. In that text a line holding only a number heads
 * the tokens below it, and each token is a two-byte character followed by its element and its
 * reading in brackets. FindEntry finds a character's token. DescribeEntry turns that token into
 * text with a stroke count. AppendStrokeGroup copies one header's lines into a ReportText with
 * CRLF line ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StrokeDict.h"

using namespace vuvu;

namespace {

struct Description {
    std::string text;
    int strokes;
};

Description Describe(const char* hit, std::string_view dict = StrokeDictText())
{
    char buffer[kDescriptionBufferSize];
    // The result is read up to the first zero byte, so prefilling with 'x' makes a comparison pass
    // only if DescribeEntry writes its own terminator.
    std::memset(buffer, 'x', sizeof buffer);
    // -1 is no count DescribeEntry gives, so a test can tell whether it was written.
    int strokes = -1;
    DescribeEntry(buffer, hit, strokes, dict);
    return {buffer, strokes};
}

std::string Group(int n, std::string_view dict = StrokeDictText())
{
    // Static because 150 KB is large for the stack. The first byte is cleared on each call because
    // ReportText appends after the text already in its buffer, as the last test shows.
    static char buffer[153600];
    buffer[0] = '\0';
    ReportText report(buffer, sizeof buffer);
    AppendStrokeGroup(n, report, dict);
    return report.Text();
}

TEST(FindEntry, FindsEachCharacterAtTheStartOfItsToken)
{
    for (const char* c : {"一", "馕", "孙", "卜", "又", "王", "氯", "的", "薛"}) {
        const char* hit = FindEntry(c, 2);
        ASSERT_NE(hit, nullptr) << c;
        EXPECT_EQ(std::string(hit, 3), std::string(c) + "(");
        // The hit must start a token: either the dictionary's first byte, or the byte just after a
        // blank or a line end.
        EXPECT_TRUE(hit == g_szStrokeDict || hit[-1] == ' ' || hit[-1] == '\n');
    }
}

TEST(FindEntry, FindsNothingForTextsThatAreNotOneDictionaryCharacter)
{
    const std::string sun = "孙";
    struct Case {
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"龍", "traditional form, not in the dictionary"},
        {"", "empty"},
        {"孙行", "two characters"},
        {sun.substr(0, 1), "lone lead byte"},
        {sun.substr(1, 1), "lone trail byte that ends another entry's character"},
        {"a(", "ASCII"},
        {"\xA1(", "lead byte with a parenthesis"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindEntry(c.text.data(), c.text.size()), nullptr) << c.why;
}

TEST(FindEntry, IgnoresAKeyInsideAnotherToken)
{
    // The bytes of 啊 stand inside this malformed token, after an odd lead byte.
    const std::string dict = "1\n\xB0\xB0\xA1(土)(a) \n2\n";
    // In the first token the key's two bytes start at offset 3, so a plain byte search would match
    // there. In the well-formed text the same bytes start a token at offset 2, right after "1\n".
    EXPECT_EQ(FindEntry("\xB0\xA1", 2, dict), nullptr);
    const std::string wellFormed = "1\n\xB0\xA1(土)(a) \n2\n";
    EXPECT_EQ(FindEntry("\xB0\xA1", 2, wellFormed), wellFormed.data() + 2);
}

TEST(DescribeEntry, GivesTheTokenAndTheStrokeCountOfTheFollowingHeader)
{
    struct Case {
        const char* character;
        const char* description;
        int strokes;
    };
    const Case cases[] = {
        {"一", "一(土)(yi) 1笔", 1},     {"馕", "馕(火)(nang) 30笔", 30}, {"孙", "孙(金)(sun) 10笔", 10},
        {"行", "行(水)(xing) 6笔", 6},   {"者", "者(火)(zhe) 10笔", 10},  {"卜", "卜(水)(bu、bo) 2笔", 2},
        {"又", "又(土)(you) 2笔", 2},    {"王", "王(土)(wang) 5笔", 5},   {"姜", "姜(木)(jiang) 9笔", 9},
        {"关", "关(木)(guan) 19笔", 19},
    };
    for (const Case& c : cases) {
        const char* hit = FindEntry(c.character, 2);
        ASSERT_NE(hit, nullptr) << c.character;
        Description d = Describe(hit);
        EXPECT_EQ(d.text, c.description);
        EXPECT_EQ(d.strokes, c.strokes) << c.character;
    }
}

TEST(DescribeEntry, KeepsTheWholeOfTheLongestToken)
{
    std::string_view text = StrokeDictText();
    std::size_t longestAt = 0, longest = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find_first_of(" \n", at);
        // A third byte of '(' marks a character token, which keeps header lines such as "12" out
        // of the search.
        if (end - at > longest && text[at + 2] == '(') {
            longest = end - at;
            longestAt = at;
        }
        at = end + 1;
    }
    Description d = Describe(g_szStrokeDict + longestAt);
    // Since the longest token is kept whole, every built-in token fits under the 50-byte cap
    // tested below.
    EXPECT_TRUE(d.text.starts_with(std::string(text.substr(longestAt, longest)) + " "));
    EXPECT_GT(d.strokes, 0);
}

TEST(DescribeEntry, LeavesTheCountAtZeroWhenNoHeaderFollows)
{
    const std::string dict = "甲(木)(jia) 乙(土)(yi) \n";
    // Offset 12 is past the 12 bytes of "甲(木)(jia) ", so it points at 乙. No number line follows,
    // so the count is 0 rather than the starting -1.
    Description d = Describe(dict.data() + 12, dict);
    EXPECT_EQ(d.text, "乙(土)(yi)");
    EXPECT_EQ(d.strokes, 0);
}

TEST(DescribeEntry, CopiesAtMostFiftyBytesOfAnOverlongToken)
{
    const std::string token = "甲(木)(" + std::string(60, 'a') + ")";
    const std::string dict = token + " \n7\n";
    Description d = Describe(dict.data(), dict);
    // The token is 2+1+2+1+1+60+1 = 68 bytes, and only its first 50 are kept. With header 7 after
    // the token, the count is 6.
    EXPECT_EQ(d.text, token.substr(0, 50) + " 6笔");
}

TEST(AppendStrokeGroup, AppendsTheLinesOfTheSparseGroupsExactly)
{
    const std::string separator(80, '-');
    // Each group ends with its last line's CRLF followed by two more, the same four bytes the
    // largest-group test appends.
    EXPECT_EQ(Group(1), "一(土)(yi) 乙(土)(yi) \r\n\r\n\r\n");
    EXPECT_EQ(Group(2), "刁(火)(diao) 丁(火)(ding) 二(火)(er) 力(火)(li) 了(火)(liao) 乃(火)(nai) \r\n" + separator +
                            "\r\n匕(金)(bi) 刀(金)(dao) 人(金)(ren) 入(金)(ru) 厶(金)(si) \r\n" + separator +
                            "\r\n勹(水)(bao) 卜(水)(bu、bo) 乜(水)(mie) 又(土)(you)  \r\n\r\n\r\n");
    EXPECT_EQ(Group(30), "鹂(火)(li) 鲡(火)(li) 鸾(火)(luan) 馕(火)(nang) \r\n\r\n\r\n");
}

TEST(AppendStrokeGroup, AppendsTheLargestGroupWhole)
{
    std::string_view text = StrokeDictText();
    std::size_t start = text.find("\n12\n") + 4;
    // stop lies just past the line end before header 13, so the slice holds group 12's lines with
    // their own line ends.
    std::size_t stop = text.find("\n13\n") + 1;
    std::string expected;
    for (char c : text.substr(start, stop - start))
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    expected += "\r\n\r\n";
    EXPECT_EQ(Group(12), expected);
    EXPECT_GT(expected.size(), 8000u);
}

TEST(AppendStrokeGroup, WritesTheFailureTextForAGroupItCannotTake)
{
    const std::string failure = "获取详细字集失败\r\n\r\n";
    // With no header 32 after it, group 31 has no end, so the failure text is written.
    EXPECT_EQ(Group(31), failure) << "no header 32";
    EXPECT_EQ(Group(0), failure);
    EXPECT_EQ(Group(-1), failure);
    const std::string huge = "1\n" + std::string(kStrokeGroupBufferSize, 'a') + "\n2\n";
    EXPECT_EQ(Group(1, huge), failure) << "larger than the work buffer";
    const std::string justFits = "1\n" + std::string(kStrokeGroupBufferSize - 5, 'a') + " \n2\n";
    // The size is the k-5 letters, plus the blank, plus CRLF for the line end, plus the four-byte
    // trailer. The dictionary line of k-3 bytes fits the work buffer.
    EXPECT_EQ(Group(1, justFits).size(), (kStrokeGroupBufferSize - 5) + 1 + 2 + 4);
}

TEST(AppendStrokeGroup, AppendsAfterTheReportAndNeverPastItsBuffer)
{
    char buffer[64] = "前文\r\n";
    ReportText report(buffer, sizeof buffer);
    // Group 12 runs past 8000 bytes, far more than the 58 left after the earlier 6 bytes, so the
    // report is cut.
    AppendStrokeGroup(12, report);
    EXPECT_TRUE(report.IsCut());
    EXPECT_EQ(std::string(buffer).substr(0, 6), "前文\r\n");
    EXPECT_LE(std::strlen(buffer), sizeof buffer - 1);
}

} // namespace
