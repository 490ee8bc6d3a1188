#pragma once
// A dense number for every two-byte GBK code, so that a table indexed by it finds a character
// without a search.
#include <cstddef>
#include <string_view>

namespace vuvu {

constexpr int kGbkLeadFirst = 0x81, kGbkLeadLast = 0xFE;
constexpr int kGbkTrailFirst = 0x40, kGbkTrailLast = 0xFE;
constexpr std::size_t kGbkSlotCount = (kGbkLeadLast - kGbkLeadFirst + 1) * (kGbkTrailLast - kGbkTrailFirst + 1);

// The slot of a two-byte GBK character, or kGbkSlotCount when the bytes are not one.
inline std::size_t GbkSlotOf(std::string_view character)
{
    if (character.size() != 2)
        return kGbkSlotCount;
    int lead = static_cast<unsigned char>(character[0]), trail = static_cast<unsigned char>(character[1]);
    if (lead < kGbkLeadFirst || lead > kGbkLeadLast || trail < kGbkTrailFirst || trail > kGbkTrailLast || trail == 0x7F)
        return kGbkSlotCount;
    return static_cast<std::size_t>((lead - kGbkLeadFirst) * (kGbkTrailLast - kGbkTrailFirst + 1) +
                                    (trail - kGbkTrailFirst));
}

} // namespace vuvu
