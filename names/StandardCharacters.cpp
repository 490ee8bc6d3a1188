/*
 * Reads the standard-characters text into one byte per GBK slot, holding the level, the GB2312
 * flag and a read flag. LevelOf and InGb2312 look the character's slot up in that byte.
 */
#include "StandardCharacters.h"

#include "GbkSlot.h"
#include "TextLines.h"

namespace vuvu {

namespace {

constexpr std::uint8_t kLevelBits = 0x3, kGb2312Bit = 0x4, kReadBit = 0x8;

} // namespace

StandardCharacters::StandardCharacters(std::string_view text) : m_marks(kGbkSlotCount, 0)
{
    ForEachTextLine(text, [&](std::string_view line) {
        // A line is kept only as two GBK bytes, a blank, a level digit from 0 to 3, a blank, then
        // 0 or 1, six bytes in all.
        if (line.size() != 6 || line[2] != ' ' || line[4] != ' ' || line[3] < '0' || line[3] > '3' ||
            (line[5] != '0' && line[5] != '1'))
            return;
        std::size_t slot = GbkSlotOf(line.substr(0, 2));
        // The read bit makes a repeated character keep its first line.
        if (slot == kGbkSlotCount || (m_marks[slot] & kReadBit))
            return;
        m_marks[slot] = static_cast<std::uint8_t>((line[3] - '0') | (line[5] == '1' ? kGb2312Bit : 0) | kReadBit);
    });
}

const StandardCharacters& StandardCharacters::BuiltIn()
{
    static const StandardCharacters standard;
    return standard;
}

int StandardCharacters::LevelOf(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    // A slot with no line is still zero, so its level is 0.
    return slot == kGbkSlotCount ? 0 : m_marks[slot] & kLevelBits;
}

bool StandardCharacters::InGb2312(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    return slot != kGbkSlotCount && (m_marks[slot] & kGb2312Bit);
}

} // namespace vuvu
