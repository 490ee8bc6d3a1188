#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CandidateLists.h"
#include "EveryList.h"
#include "NameJudge.h"
#include "TestText.h"

using namespace vuvu;

namespace {

TEST(NameJudge, GridsAndVerdictsOfTheReportExamples)
{
    struct Case {
        int s, g1, g2;
        bool doubleName;
        GridNumbers grids;
        const char* calamity;
        int veryLucky;
        bool passes;
        bool widow;
    };
    const Case cases[] = {
        // 孙行者: 总格 26 is 险灾 and 女性寡运, and not a usable number.
        {10, 6, 10, true, {11, 16, 16, 26, 11}, "一生平安", 4, false, true},
        // 孙行: 总格 repeats 人格.
        {10, 6, 0, false, {11, 16, 7, 16, 0}, "一生平安", 4, true, false},
        // 天格 4 and 人格 4 are 多劫运 numbers, 地格 2 is not.
        {3, 1, 0, false, {4, 4, 2, 4, 0}, "消灾安生", 0, false, false},
        // Exactly one of 天格 4, 人格 5, 地格 7 is a 多劫运 number.
        {3, 2, 5, true, {4, 5, 7, 10, 6}, "一生平安", 2, false, false},
        // The second-character row for 5 of 孙 and 行: marked for 总格 21.
        {10, 6, 5, true, {11, 16, 11, 21, 6}, "一生平安", 4, true, true},
        {10, 6, 2, true, {11, 16, 8, 18, 3}, "一生平安", 5, true, false},
    };
    for (const Case& c : cases) {
        NameJudgement j = JudgeName(c.s, c.g1, c.g2, c.doubleName);
        SCOPED_TRACE(testing::Message() << c.s << "," << c.g1 << "," << c.g2 << (c.doubleName ? " double" : " single"));
        EXPECT_EQ(j.grids.heaven, c.grids.heaven);
        EXPECT_EQ(j.grids.person, c.grids.person);
        EXPECT_EQ(j.grids.earth, c.grids.earth);
        EXPECT_EQ(j.grids.total, c.grids.total);
        if (c.doubleName) {
            EXPECT_EQ(j.grids.outer, c.grids.outer);
        }
        EXPECT_STREQ(j.calamity, c.calamity);
        EXPECT_EQ(j.veryLuckyGrids, c.veryLucky);
        EXPECT_EQ(j.passes, c.passes);
        EXPECT_EQ(j.widowGrid, c.widow);
    }
}

std::set<int> PassingCounts(int s, int fixed, bool trialIsFirst, bool doubleName = true)
{
    std::set<int> counts;
    for (int c = 1; c <= 30; ++c)
        if (JudgeName(s, trialIsFirst ? c : fixed, trialIsFirst ? fixed : c, doubleName).passes)
            counts.insert(c);
    return counts;
}

// Where the other list's grids are usable, the names that pass are the rows of one list.
TEST(NameJudge, PassesWhereTheCandidateListsOfferTheCharacters)
{
    // 孙 and 行 (人格 16, usable): the second-character list's rows.
    EXPECT_EQ(PassingCounts(10, 6, false), (std::set<int>{2, 5, 7, 15, 23, 29}));
    // 孙 with a second character of 6 strokes (外格 7, usable): the first-character list's rows.
    EXPECT_EQ(PassingCounts(10, 6, true), (std::set<int>{1, 5, 7, 11, 15, 19, 21, 25, 29}));
    // The single-name list of 孙.
    EXPECT_EQ(PassingCounts(10, 0, true, false), (std::set<int>{5, 6, 7, 14, 15, 17, 20, 22, 28, 29}));
    // Lists of their heading alone: no name passes.
    EXPECT_TRUE(PassingCounts(15, 19, true).empty());
    EXPECT_TRUE(PassingCounts(29, 5, false).empty());
    // The second-character list of 孙 and a 16-stroke first character has rows for 5, 15 and 22,
    // but 人格 26 keeps the first-character list from offering that character: none passes.
    EXPECT_TRUE(PassingCounts(10, 16, false).empty());
}

// The list's own rule: a count is accepted exactly when the list writes its row.
TEST(CandidateListAccepts, AgreesWithTheRowsOfEveryList)
{
    for (const ReferenceList& list : EveryCandidateList()) {
        std::set<int> rows;
        for (const std::string& row : CandidateRows(EngineList(list)))
            rows.insert(std::stoi(row));
        // The trial count takes the place of the missing character.
        int other = list.kind == 3 ? list.given1 : list.given2;
        std::set<int> accepted;
        for (int c = 1; c <= 30; ++c) {
            int g1 = list.kind == 3 ? other : c, g2 = list.kind == 2 ? other : list.kind == 3 ? c : 0;
            if (CandidateListAccepts(static_cast<CandidateListKind>(list.kind), list.surname, g1, g2))
                accepted.insert(c);
        }
        EXPECT_EQ(accepted, rows) << "list " << list.kind << ", S " << list.surname << ", other " << other;
    }
}

} // namespace
