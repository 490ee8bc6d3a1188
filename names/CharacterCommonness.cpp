/*
 * Reads the commonness text into two tables indexed by GBK slot: one holds the shares, the other
 * records whether a line has filled the slot. The constructor skips malformed lines, and it skips
 * any line for a slot that is already filled, so the first good line for a character wins. BuiltIn
 * builds one instance over the built-in text on first use. Of, ClassOf and Text answer lookups and
 * format a row.
 */
#include "CharacterCommonness.h"

#include <charconv>

#include "GbkSlot.h"
#include "TextLines.h"

namespace vuvu {

namespace {

// A share in millionths as a percentage of two decimals; one below them shows as <0.01%.
std::string Percent(int millionths)
{
    if (millionths <= 0)
        return "0%";
    if (millionths < 50)
        return "<0.01%";
    // Rounds to hundredths of a percent, where 100 millionths make 0.01%. For example, 2113 gives
    // (2113+50)/100 = 21, which prints as "0.21%", and 149 gives 1, which prints as "0.01%".
    int hundredths = (millionths + 50) / 100;
    std::string text = std::to_string(hundredths / 100) + ".";
    text += static_cast<char>('0' + hundredths / 10 % 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text + "%";
}

} // namespace

CharacterCommonness::CharacterCommonness(std::string_view text) : m_shares(kGbkSlotCount), m_read(kGbkSlotCount)
{
    ForEachTextLine(text, [&](std::string_view line) {
        // The shortest usable line is two GBK bytes, a space and three one-digit numbers, which is
        // 8 bytes. A shorter line, or one without a space at offset 2, gets the sentinel slot and
        // is ignored.
        std::size_t slot = line.size() < 8 || line[2] != ' ' ? kGbkSlotCount : GbkSlotOf(line.substr(0, 2));
        if (slot == kGbkSlotCount || m_read[slot])
            return;
        int shares[3] = {};
        const char* at = line.data() + 3;
        const char* end = line.data() + line.size();
        for (int i = 0; i < 3; ++i) {
            auto [next, error] = std::from_chars(at, end, shares[i]);
            // The first two numbers must each be followed by a space, and the third must end the
            // line. A negative or stray value drops the whole line and leaves the slot unread.
            if (error != std::errc() || shares[i] < 0 || (i < 2 ? next == end || *next != ' ' : next != end))
                return;
            at = next + 1;
        }
        m_shares[slot] = Commonness{shares[0], shares[1], shares[2]};
        m_read[slot] = true;
    });
}

const CharacterCommonness& CharacterCommonness::BuiltIn()
{
    static const CharacterCommonness commonness;
    return commonness;
}

Commonness CharacterCommonness::Of(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    // A character outside the GBK slots reads as all zero, the same as a counted character with no
    // line.
    return slot == kGbkSlotCount ? Commonness{} : m_shares[slot];
}

std::string_view CharacterCommonness::ClassOf(int millionths)
{
    // 1000 millionths is 0.1% and 100 millionths is 0.01%.
    return millionths >= 1000 ? "常见" : millionths >= 100 ? "较常见" : "少见";
}

std::string CharacterCommonness::Text(const Commonness& c)
{
    return std::string(ClassOf(c.both)) + " " + Percent(c.both) + "，男 " + Percent(c.male) + "，女 " +
           Percent(c.female);
}

} // namespace vuvu
