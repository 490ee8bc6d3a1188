/*
 * Judges a name from its stroke counts. The grids computed from the counts go through FromGrids,
 * which fills the verdicts that depend on the grids alone. Each public function then sets passes:
 * by the candidate lists for a single surname, or by usable grid numbers for a compound one.
 */
#include "NameJudge.h"

#include <string_view>

#include "CandidateLists.h"
#include "FortuneTables.h"

namespace vuvu {

namespace {

// The verdicts that follow from the grids alone, over the name's grids in report order.
NameJudgement FromGrids(const GridNumbers& grids, bool outerGrid)
{
    // Value-initialized, so the 大吉 count starts at 0 and widowGrid at false before the loop adds
    // to them.
    NameJudgement judgement{};
    judgement.grids = grids;
    judgement.outerGrid = outerGrid;
    const GridNumbers& g = judgement.grids;
    judgement.calamity = CalamityVerdict(g.heaven, g.person, g.earth);
    // GridCount(outerGrid) keeps the loop to the grids the name has. Each comparison adds 1 to the
    // count for a 大吉 grid and 0 otherwise.
    for (int i = 0; i < GridCount(outerGrid); ++i) {
        int n = GridValue(g, kGrids[i]);
        judgement.veryLuckyGrids += std::string_view(LuckOf(n)) == "大吉";
        judgement.widowGrid = judgement.widowGrid || HasFortuneTag(WidowTag(), n);
    }
    return judgement;
}

} // namespace

NameJudgement JudgeName(int surname, int given1, int given2, bool doubleName)
{
    NameJudgement judgement = FromGrids(ComputeGrids(surname, given1, given2, doubleName), doubleName);
    judgement.passes = doubleName
                           ? CandidateListAccepts(CandidateListKind::FirstCharacter, surname, given1, given2) &&
                                 CandidateListAccepts(CandidateListKind::SecondCharacter, surname, given1, given2)
                           : CandidateListAccepts(CandidateListKind::SingleName, surname, given1, 0);
    return judgement;
}

NameJudgement JudgeCompoundName(int surname1, int surname2, int given1, int given2, bool doubleName)
{
    // Always true here, because a compound surname gives a 外格 even with one given character.
    NameJudgement judgement = FromGrids(ComputeCompoundGrids(surname1, surname2, given1, given2, doubleName), true);
    const GridNumbers& g = judgement.grids;
    judgement.passes = IsUsableNumber(g.person) && IsUsableNumber(g.earth) && IsUsableNumber(g.total) &&
                       (!doubleName || IsUsableNumber(g.outer));
    return judgement;
}

} // namespace vuvu
