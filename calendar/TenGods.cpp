/*
 * Picks one of five pairs from the element relation, then the stems' parity picks the pair's first
 * or second god.
 */
#include "TenGods.h"

#include "ChartElements.h"
#include "ElementCycle.h"

namespace vuvu {

TenGod TenGodOf(int dayStem, int stem)
{
    const Element self = StemElement(dayStem), other = StemElement(stem);
    int pair = 0; // 比劫
    if (other == Feeds(self))
        pair = 1; // 食伤
    else if (other == Checks(self))
        pair = 2; // 财
    else if (Checks(other) == self)
        pair = 3; // 官杀
    else if (Feeds(other) == self)
        pair = 4; // 印
    const bool samePolarity = dayStem % 2 == stem % 2;
    // 甲 0 and 辛 7: Metal checks Wood, pair 3, parities differ, giving 7, DirectOfficer.
    return static_cast<TenGod>(2 * pair + (samePolarity ? 0 : 1));
}

} // namespace vuvu
