/*
 * Builds a reading from the pillars with the hour counted, then derives both favoured lists from
 * the strength and the missing elements.
 */
#include "ChartReading.h"

#include "ElementCycle.h"

namespace vuvu {

std::vector<Element> FuyiFavoured(const DayMasterStrength& s)
{
    std::vector<Element> favoured;
    for (int i = 0; i < kElementCount; ++i) {
        const Element e = static_cast<Element>(i);
        // A weak verdict keeps the own and feeding elements, a strong one the other three, a
        // balanced one nothing.
        const bool helps = e == s.element || Feeds(e) == s.element;
        if ((s.verdict == StrengthVerdict::Weak && helps) || (s.verdict == StrengthVerdict::Strong && !helps))
            favoured.push_back(e);
    }
    return favoured;
}

ChartReading ReadChart(const FourPillars& pillars)
{
    ChartReading r{pillars, ElementsOf(pillars), StrengthOf(pillars), {}, {}};
    r.fuyi = FuyiFavoured(r.strength);
    r.buque = r.elements.missing;
    return r;
}

} // namespace vuvu
