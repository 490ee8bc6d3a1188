/*
 * Reads the date once per hour branch with only the hour pillar replaced, counting per method how
 * many of the twelve readings favour each element.
 */
#include "TwelveHours.h"

namespace vuvu {

TwelveHours ReadTwelveHours(const FourPillars& day)
{
    TwelveHours t;
    std::array<std::array<int, kElementCount>, 2> favouredAt{};
    for (int branch = 0; branch < 12; ++branch) {
        FourPillars p = day;
        p.hour = HourPillar(day.day.stem, branch);
        t.hours[branch] = ReadChart(p);
        for (FavourMethod method : {FavourMethod::Fuyi, FavourMethod::Buque})
            for (Element e : t.hours[branch].By(method))
                ++favouredAt[static_cast<int>(method)][static_cast<int>(e)];
    }
    // Each reading lists an element at most once, so 12 means every hour and 1 to 11 some hours
    // only; elements never favoured appear in neither list.
    for (int m = 0; m < 2; ++m)
        for (int i = 0; i < kElementCount; ++i)
            if (favouredAt[m][i] == 12)
                t.always[m].push_back(static_cast<Element>(i));
            else if (favouredAt[m][i] > 0)
                t.sometimes[m].push_back(static_cast<Element>(i));
    return t;
}

} // namespace vuvu
