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

} // namespace
