/*
 * Exercises ReportText, which writes into a caller's fixed buffer after whatever NUL-terminated
 * text the buffer already holds, through Append and the printf-style AppendFormat. When a piece
 * does not fit, ReportText keeps the longest prefix that ends on a whole character and still
 * leaves a byte for the NUL, reports IsCut, and appends nothing after that. The '#' bytes placed
 * just past the given capacity show that no write goes beyond it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ReportText.h"

using namespace vuvu;

namespace {

TEST(ReportText, AppendsAtTheEndOfTheExistingText)
{
    char buffer[32] = "甲";
    ReportText report(buffer, sizeof buffer);
    report.Append("乙");
    report.AppendFormat("%d笔 %s", 12, "丙");
    EXPECT_STREQ(buffer, "甲乙12笔 丙");
    EXPECT_EQ(report.Length(), std::strlen(buffer));
    EXPECT_FALSE(report.IsCut());
}

TEST(ReportText, FillsItsCapacityExactly)
{
    char buffer[5] = "";
    ReportText report(buffer, sizeof buffer);
    report.Append("甲乙");
    EXPECT_STREQ(buffer, "甲乙");
    EXPECT_FALSE(report.IsCut());
    report.Append("a");
    EXPECT_TRUE(report.IsCut());
    EXPECT_STREQ(buffer, "甲乙");
}

TEST(ReportText, CutsBetweenCharactersAndAppendsNothingAfterACut)
{
    struct Case {
        const char* piece;
        bool formatted;
        const char* expected;
    };
    // In the third case "abxyz" takes five bytes, and 甲 would need two more plus the NUL, eight in
    // all, so the cut falls before it.
    const Case cases[] = {
        {"甲乙丙", false, "ab甲乙"}, // 丙 would need the byte the NUL takes
        {"甲乙丙", true, "ab甲乙"},
        {"xyz甲", false, "abxyz"},
    };
    for (const Case& c : cases) {
        char buffer[8] = "ab";
        buffer[7] = '#';
        ReportText report(buffer, 7);
        if (c.formatted)
            report.AppendFormat("%s", c.piece);
        else
            report.Append(c.piece);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_TRUE(report.IsCut());
        report.Append("z");
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(buffer[7], '#') << "written past the buffer";
    }
}

TEST(ReportText, FormatsTheReportsConversionsAndCutsANumberAtTheLastByteThatFits)
{
    char buffer[40] = "";
    ReportText report(buffer, sizeof buffer);
    report.AppendFormat("%d|%d|%s|%d%%", 0, -2147483647 - 1, "甲", 30);
    EXPECT_STREQ(buffer, "0|-2147483648|甲|30%");

    char small[8] = "ab";
    small[7] = '#';
    // Digits are single bytes, so a number can be cut inside: "ab" plus "1234" fills six bytes,
    // the NUL takes the seventh, and "5" and 笔 are dropped.
    ReportText cut(small, 7);
    cut.AppendFormat("%d笔", 12345);
    EXPECT_STREQ(small, "ab1234");
    EXPECT_TRUE(cut.IsCut());
    EXPECT_EQ(small[7], '#') << "written past the buffer";
}

TEST(ReportText, TerminatesABufferThatHeldNoNul)
{
    char buffer[6];
    std::memcpy(buffer, "ab\xB0\xA1\xB0\xA2", 6);
    // The constructor finds no NUL in all six bytes, so it shortens the text to four bytes, the
    // longest prefix that ends on a whole character and leaves room for a NUL.
    ReportText report(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "ab\xB0\xA1");
    EXPECT_TRUE(report.IsCut());
}

} // namespace
