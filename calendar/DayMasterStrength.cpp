/*
 * Sums three parts of support for the day master: the month's element, the hidden stems of all
 * four branches and the three stems other than the day's; the sum is scaled to 0..100, and the
 * score picks the verdict.
 */
#include "DayMasterStrength.h"

#include "ElementCycle.h"
#include "HiddenStems.h"

namespace vuvu {

namespace {

constexpr int kCharacterWeight = 10;

// The day master's own element or the one that feeds it: 比劫 and 印.
bool OnItsSide(Element self, Element other) { return other == self || Feeds(other) == self; }

} // namespace

int HiddenStemWeight(int count, int i)
{
    static const int kWeights[3][3] = {{10, 0, 0}, {7, 3, 0}, {6, 3, 1}};
    // count must be 1..3 and i below it; each count's weights sum to 10, so four branches give at
    // most 40.
    return kWeights[count - 1][i];
}

// The first matching test decides, so each pair of elements gets exactly one state.
Season SeasonOf(Element dayMaster, Element month)
{
    if (dayMaster == month)
        return Season::Prosperous;
    if (Feeds(month) == dayMaster)
        return Season::Supported;
    if (Feeds(dayMaster) == month)
        return Season::Resting;
    if (Checks(dayMaster) == month)
        return Season::Confined;
    return Season::Dead;
}

DayMasterStrength StrengthOf(const FourPillars& p)
{
    DayMasterStrength s;
    s.element = StemElement(p.day.stem);
    s.season = SeasonOf(s.element, BranchElement(p.month.branch));
    s.ling = s.season == Season::Prosperous || s.season == Season::Supported ? kLingPoints : 0;
    for (const Pillar* pillar : {&p.year, &p.month, &p.day, &p.hour}) {
        HiddenStems hidden = HiddenStemsOf(pillar->branch);
        for (int i = 0; i < hidden.count; ++i)
            if (OnItsSide(s.element, StemElement(hidden.stems[i])))
                s.di += HiddenStemWeight(hidden.count, i);
        // The day stem is the day master itself, so only its branch's hidden stems count.
        if (pillar != &p.day && OnItsSide(s.element, StemElement(pillar->stem)))
            s.shi += kCharacterWeight;
    }
    const int total = kLingPoints + kDiPoints + kShiPoints;
    // Adding total before dividing by 2·total rounds 100·sum/90: ling 20, di 17, shi 10 give (9400
    // + 90) / 180 = 52, 中和.
    s.score = (200 * (s.ling + s.di + s.shi) + total) / (2 * total);
    s.verdict = s.score > kStrongAbove ? StrengthVerdict::Strong
                : s.score < kWeakBelow ? StrengthVerdict::Weak
                                       : StrengthVerdict::Balanced;
    return s;
}

} // namespace vuvu
