/*
 * Defines the constant number sets behind grid judging. The 大吉 and 次吉 sets give a grid's luck
 * class, and the usable set decides which counts the candidate lists offer. The tag table gives
 * the shown fortune tags and the 劫数 verdict. Every function is a pure lookup on these bit sets.
 */
#include "FortuneTables.h"

namespace vuvu {

namespace {

constexpr NumberSet kVeryLucky = {1,  3,  5,  7,  8,  11, 13, 15, 16, 18, 21, 23, 24, 25, 29, 31, 32,
                                  33, 35, 37, 39, 41, 45, 47, 48, 52, 57, 61, 63, 65, 67, 68, 81};
constexpr NumberSet kLucky = {6, 17, 27, 30, 38, 51, 75};
// The 大吉 and 次吉 numbers but 33, which the lists do not offer.
constexpr NumberSet kUsable = {1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 27, 29, 30, 31,
                               32, 35, 37, 38, 39, 41, 45, 47, 48, 51, 52, 57, 61, 63, 65, 67, 68, 75, 81};

} // namespace

const FortuneTag g_FortuneTags[kShownTagCount + 1] = {
    {"女性寡运 ", {21, 23, 26, 28, 29, 33, 39}},
    {"妇女德行优良运 ", {5, 6, 8, 11, 13, 15, 16, 24, 31, 32, 35}},
    {"体弱家薄运 ", {2, 4, 9, 10, 12, 14, 19, 20, 22, 26, 36}},
    {"孤独运 ", {4, 10, 12, 14, 22, 28, 34}},
    {"富贵运 ", {15, 16, 23, 24, 32, 33, 41, 42}},
    {"升官运 ", {3, 13, 16, 21, 23, 31, 33, 41}},
    {"德行差 ", {9, 10, 14, 19, 20, 22, 28, 30, 36, 40, 44, 50, 52, 54, 56, 59, 80}},
    {"品行外柔内刚 ", {12, 14, 51}},
    {"多劫运 ", {4, 9, 10, 14, 19, 20, 28, 34, 44}},
};

const FortuneTag& WidowTag() { return g_FortuneTags[0]; }
const FortuneTag& CalamityTag() { return g_FortuneTags[kShownTagCount]; }

// 大吉 is checked first, then 次吉; any other number, including 0 or one above 127, is 险灾. For
// example, 6 gives 次吉 and 2 gives 险灾.
const char* LuckOf(int n)
{
    if (kVeryLucky.Contains(n))
        return "大吉";
    if (kLucky.Contains(n))
        return "次吉";
    return "险灾";
}

bool IsUsableNumber(int n) { return kUsable.Contains(n); }

bool HasFortuneTag(const FortuneTag& tag, int n) { return tag.numbers.Contains(n); }

// Walks only the first eight rows, so 多劫运 is never shown. Tags come in table order, each with its
// trailing blank; for example, 16 gives 妇女德行优良运 富贵运 升官运 .
std::string FortuneTagsOf(int n)
{
    std::string tags;
    for (std::size_t row = 0; row < kShownTagCount; ++row) {
        if (HasFortuneTag(g_FortuneTags[row], n))
            tags += g_FortuneTags[row].text;
    }
    return tags;
}

// Each bool adds 0 or 1. Two or three grids in 多劫运 give 消灾安生; for example, heaven 10, person 14
// and earth 5 count 2.
const char* CalamityVerdict(int heaven, int person, int earth)
{
    int count = HasFortuneTag(CalamityTag(), heaven) + HasFortuneTag(CalamityTag(), person) +
                HasFortuneTag(CalamityTag(), earth);
    return count > 1 ? "消灾安生" : "一生平安";
}

} // namespace vuvu
