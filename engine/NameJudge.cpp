/*
 * Judges a name from its stroke counts. It gives the grids and the 劫数 verdict, counts how many of
 * the name's grids are 大吉, notes whether any falls in the 女性寡运 numbers, and says whether the
 * candidate lists would offer the name.
 */
#include "NameJudge.h"

#include <string_view>

#include "CandidateLists.h"
#include "FortuneTables.h"

namespace vuvu {

NameJudgement JudgeName(int surname, int given1, int given2, bool doubleName)
{
    NameJudgement judgement{};
    judgement.grids = ComputeGrids(surname, given1, given2, doubleName);
    const GridNumbers& g = judgement.grids;
    judgement.calamity = CalamityVerdict(g.heaven, g.person, g.earth);
    // A single name loops over four grids only, so its 外格 of 0 is never judged.
    for (int i = 0; i < GridCount(doubleName); ++i) {
        int n = GridValue(g, kGrids[i]);
        judgement.veryLuckyGrids += std::string_view(LuckOf(n)) == "大吉";
        judgement.widowGrid = judgement.widowGrid || HasFortuneTag(WidowTag(), n);
    }
    // A double name passes only when both lists accept it: the first-character list tries given1
    // as the missing count, the second-character list given2.
    judgement.passes = doubleName
                           ? CandidateListAccepts(CandidateListKind::FirstCharacter, surname, given1, given2) &&
                                 CandidateListAccepts(CandidateListKind::SecondCharacter, surname, given1, given2)
                           : CandidateListAccepts(CandidateListKind::SingleName, surname, given1, 0);
    return judgement;
}

} // namespace vuvu
