#pragma once
// The judging tables of the five grids: constant sets of whole numbers and pure functions.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace vuvu {

// A set of grid numbers; every number outside 0..127 is outside every set.
class NumberSet {
public:
    constexpr NumberSet(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            m_bits[n / 64] |= std::uint64_t{1} << (n % 64);
    }
    constexpr bool Contains(int n) const { return n >= 0 && n < 128 && (m_bits[n / 64] >> (n % 64) & 1) != 0; }

private:
    std::uint64_t m_bits[2] = {0, 0};
};

struct FortuneTag {
    const char* text; // ends in one blank, so tags join with nothing between them
    NumberSet numbers;
};

constexpr std::size_t kShownTagCount = 8;
// Rows 0..7 are shown in this order; row 8, 多劫运, only counts for the 劫数 verdict.
extern const FortuneTag g_FortuneTags[kShownTagCount + 1];
const FortuneTag& WidowTag();    // 女性寡运, also the caution numbers of the candidate lists
const FortuneTag& CalamityTag(); // 多劫运

const char* LuckOf(int n);
bool IsUsableNumber(int n);
bool HasFortuneTag(const FortuneTag& tag, int n);
std::string FortuneTagsOf(int n);
const char* CalamityVerdict(int heaven, int person, int earth);

} // namespace vuvu
