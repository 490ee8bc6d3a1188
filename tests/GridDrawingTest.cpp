#include <gtest/gtest.h>

#include "GbkText.h"
#include "GridDrawing.h"

using namespace vuvu;

namespace {

// Whatever the counts, each bracket's places add up to its grid, and a grid's bracket holds the
// added 1 only where the method adds it.
TEST(GridDrawing, EachBracketSumsItsGrid)
{
    for (bool doubleName : {true, false})
        for (int s = 1; s <= 30; ++s)
            for (int a = 1; a <= 30; ++a)
                for (int b = 1; b <= (doubleName ? 30 : 1); ++b) {
                    GridDrawing d = DrawGrids(s, a, b, doubleName);
                    GridNumbers grids = ComputeGrids(s, a, b, doubleName);
                    ASSERT_EQ(d.brackets.size(), static_cast<std::size_t>(GridCount(doubleName)));
                    for (const GridBracket& bracket : d.brackets) {
                        int sum = 0;
                        for (int m : bracket.members)
                            sum += d.column[m].strokes;
                        ASSERT_EQ(sum, GridValue(grids, bracket.grid)) << s << " " << a << " " << b;
                        ASSERT_EQ(bracket.number, sum);
                    }
                }
}

TEST(GridDrawing, EachBracketSumsTheGridOfACompoundSurname)
{
    for (bool doubleName : {true, false})
        for (int s1 = 1; s1 <= 12; ++s1)
            for (int s2 = 1; s2 <= 12; ++s2)
                for (int a = 1; a <= 16; ++a)
                    for (int b = 1; b <= (doubleName ? 16 : 1); ++b) {
                        GridDrawing d = DrawCompoundGrids(s1, s2, a, b, doubleName);
                        GridNumbers grids = ComputeCompoundGrids(s1, s2, a, b, doubleName);
                        ASSERT_EQ(d.brackets.size(), 5u) << "a compound surname always has a 外格";
                        ASSERT_EQ(d.firstCharacter, 0) << "no 1 above a compound surname";
                        for (const GridBracket& bracket : d.brackets) {
                            int sum = 0;
                            for (int m : bracket.members)
                                sum += d.column[m].strokes;
                            ASSERT_EQ(sum, GridValue(grids, bracket.grid)) << s1 << " " << s2 << " " << a << " " << b;
                        }
                    }
}

TEST(GridDrawing, TheColumnOfTheBooks)
{
    // 孙行者: 1 above the surname; 天格 1+孙, 人格 孙+行, 地格 行+者, 总格 all three, 外格 1+者.
    GridDrawing d = DrawGrids(10, 6, 10, true);
    ASSERT_EQ(d.column.size(), 4u);
    EXPECT_TRUE(d.column[0].added);
    EXPECT_EQ(d.firstCharacter, 1);
    std::vector<std::vector<int>> members;
    for (const GridBracket& b : d.brackets)
        members.push_back(b.members);
    EXPECT_EQ(members, (std::vector<std::vector<int>>{{0, 1}, {1, 2}, {2, 3}, {1, 2, 3}, {0, 3}}));
    EXPECT_EQ(GbkToUtf8(d.brackets[0].luck), GbkToUtf8("大吉")) << "11";
    EXPECT_EQ(GridDrawingJson(d).substr(0, 61),
              "{\"column\": [{\"strokes\": 1, \"added\": true}, {\"strokes\": 10, \"a");

    // 孙行: a 1 above the surname and one below the single given character; no 外格.
    d = DrawGrids(10, 6, 0, false);
    ASSERT_EQ(d.column.size(), 4u);
    EXPECT_TRUE(d.column[0].added);
    EXPECT_TRUE(d.column[3].added);
    members.clear();
    for (const GridBracket& b : d.brackets)
        members.push_back(b.members);
    EXPECT_EQ(members, (std::vector<std::vector<int>>{{0, 1}, {1, 2}, {2, 3}, {1, 2}}));
}

TEST(GridDrawing, TheColumnOfACompoundSurname)
{
    auto members = [](const GridDrawing& d) {
        std::vector<std::vector<int>> m;
        for (const GridBracket& b : d.brackets)
            m.push_back(b.members);
        return m;
    };
    // 上官婉儿: 天格 上+官, 人格 官+婉, 地格 婉+儿, 总格 all four, 外格 上+儿; no 1 anywhere.
    GridDrawing d = DrawCompoundGrids(3, 8, 11, 8, true);
    ASSERT_EQ(d.column.size(), 4u);
    EXPECT_EQ(members(d), (std::vector<std::vector<int>>{{0, 1}, {1, 2}, {2, 3}, {0, 1, 2, 3}, {0, 3}}));
    // 欧阳修: a 1 below 修, in 地格 and in 外格 (欧 + 1).
    d = DrawCompoundGrids(15, 17, 10, 0, false);
    ASSERT_EQ(d.column.size(), 4u);
    EXPECT_TRUE(d.column[3].added);
    EXPECT_EQ(members(d), (std::vector<std::vector<int>>{{0, 1}, {1, 2}, {2, 3}, {0, 1, 2}, {0, 3}}));
}

} // namespace
