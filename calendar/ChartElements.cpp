#include "ChartElements.h"

#include <cstddef>

namespace vuvu {

Element StemElement(int stem)
{
    static const Element kByPair[] = {Element::Wood, Element::Fire, Element::Earth, Element::Metal, Element::Water};
    // Stems come in pairs of one element, so 甲 0 and 乙 1 both give Wood.
    return kByPair[stem / 2];
}

Element BranchElement(int branch)
{
    using enum Element;
    static const Element kByBranch[] = {Water, Earth, Wood, Wood, Earth, Fire, Fire, Earth, Metal, Metal, Earth, Water};
    return kByBranch[branch];
}

// Maps each of the eight stems and branches to its element through two fixed tables, then tallies
// them and lists the elements whose tally is zero; an unknown hour narrows only the tally, since
// all eight elements are still filled in.
ChartElements ElementsOf(const FourPillars& p, bool hourKnown)
{
    ChartElements e;
    const Pillar* pillars[] = {&p.year, &p.month, &p.day, &p.hour};
    for (int i = 0; i < 4; ++i) {
        e.elements[2 * i] = StemElement(pillars[i]->stem);
        e.elements[2 * i + 1] = BranchElement(pillars[i]->branch);
    }
    for (std::size_t i = 0; i < (hourKnown ? 8u : 6u); ++i)
        ++e.counts[static_cast<int>(e.elements[i])];
    for (int i = 0; i < kElementCount; ++i)
        if (e.counts[i] == 0)
            e.missing.push_back(static_cast<Element>(i));
    return e;
}

} // namespace vuvu
