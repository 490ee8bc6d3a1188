/*
 * Checks the number tables, given numbers inside 1 to 81 and outside them. It covers the luck word
 * of a number, which numbers may be used, the fortune tags joined for a number, whether a single
 * tag holds a number, the calamity verdict over three grids, and the grid sums of a name. The
 * cases are listed with their expected texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "FortuneTables.h"
#include "GridNumbers.h"

using namespace vuvu;

namespace {

TEST(LuckOf, ClassifiesEveryNumber)
{
    struct Case {
        int n;
        const char* luck;
    };
    // 0, 82, 90, negatives, 127, 128 and 1 << 30 all read as 险灾, so the lookup gives that word for
    // any number outside 1 to 81.
    const Case cases[] = {
        {1, "大吉"},  {33, "大吉"},  {81, "大吉"},  {31, "大吉"},  {68, "大吉"},      {6, "次吉"},  {75, "次吉"},
        {17, "次吉"}, {0, "险灾"},   {2, "险灾"},   {4, "险灾"},   {26, "险灾"},      {82, "险灾"}, {90, "险灾"},
        {-1, "险灾"}, {-81, "险灾"}, {127, "险灾"}, {128, "险灾"}, {1 << 30, "险灾"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(LuckOf(c.n), c.luck) << c.n;
}

TEST(IsUsableNumber, IsTheLuckyNumbersBut33)
{
    // Across -200 to 200, a number is usable exactly when it is not 险灾 and is not 33, although 33
    // is 大吉.
    for (int n = -200; n <= 200; ++n) {
        bool lucky = std::string(LuckOf(n)) != "险灾";
        EXPECT_EQ(IsUsableNumber(n), lucky && n != 33) << n;
    }
    for (int n : {31, 32, 35, 6, 75})
        EXPECT_TRUE(IsUsableNumber(n)) << n;
}

TEST(FortuneTagsOf, JoinsTheShownTagsInTableOrder)
{
    struct Case {
        int n;
        const char* tags;
    };
    const Case cases[] = {
        {16, "妇女德行优良运 富贵运 升官运 "},
        {14, "体弱家薄运 孤独运 德行差 品行外柔内刚 "},
        {33, "女性寡运 富贵运 升官运 "},
        {26, "女性寡运 体弱家薄运 "},
        {80, "德行差 "},
        {7, ""},
        {81, ""},
        {0, ""},
        {-14, ""},
        {1000, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FortuneTagsOf(c.n), c.tags) << c.n;
    // 多劫运 never appears in the joined tags, yet HasFortuneTag finds it on 44. That tag is checked
    // only through HasFortuneTag.
    for (int n = 0; n < 128; ++n)
        EXPECT_EQ(FortuneTagsOf(n).find("多劫运"), std::string::npos) << n;
}

TEST(HasFortuneTag, TestsTheRowsOwnNumbers)
{
    EXPECT_TRUE(HasFortuneTag(WidowTag(), 21));
    EXPECT_TRUE(HasFortuneTag(WidowTag(), 39));
    EXPECT_FALSE(HasFortuneTag(WidowTag(), 22));
    EXPECT_TRUE(HasFortuneTag(CalamityTag(), 44));
    EXPECT_FALSE(HasFortuneTag(CalamityTag(), 45));
    EXPECT_STREQ(CalamityTag().text, "多劫运 ");
}

TEST(CalamityVerdict, NeedsTwoOfTheThreeGrids)
{
    struct Case {
        int heaven, person, earth;
        const char* verdict;
    };
    // A single grid of 44, as in 2,3,44, still gives 一生平安, while 10,19,44 gives 消灾安生.
    const Case cases[] = {
        {4, 4, 2, "消灾安生"},    {4, 5, 7, "一生平安"},  {10, 19, 44, "消灾安生"},
        {11, 16, 16, "一生平安"}, {5, 9, 28, "消灾安生"}, {2, 3, 44, "一生平安"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CalamityVerdict(c.heaven, c.person, c.earth), c.verdict)
            << c.heaven << "," << c.person << "," << c.earth;
}

TEST(ComputeGrids, FollowsTheFormulasOfEachNameKind)
{
    // 孙行者 is 10,6,10: 天格 is 10+1=11, 人格 10+6=16, 地格 6+10=16, 总格 26, and 外格 is 1+10=11. For a
    // single name, the third count, 99, is ignored: 地格 is 6+1=7 and 总格 is 16.
    GridNumbers d = ComputeGrids(10, 6, 10, true);
    EXPECT_EQ(d.heaven, 11);
    EXPECT_EQ(d.person, 16);
    EXPECT_EQ(d.earth, 16);
    EXPECT_EQ(d.total, 26);
    EXPECT_EQ(d.outer, 11);
    GridNumbers s = ComputeGrids(10, 6, 99, false);
    EXPECT_EQ(s.heaven, 11);
    EXPECT_EQ(s.person, 16);
    EXPECT_EQ(s.earth, 7);
    EXPECT_EQ(s.total, 16);
}

} // namespace
