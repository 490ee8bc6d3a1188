/*
 * Indexes a text of "字 value" lines by GBK slot, keeping views into the text. Jyutping and Glosses
 * each build their table once, when first asked for.
 */
#include "CharacterLines.h"

#include "GbkSlot.h"
#include "TextLines.h"

namespace vuvu {

CharacterLines::CharacterLines(std::string_view text)
{
    // The page's module holds an empty text: no table for it.
    if (text.empty())
        return;
    // An empty text leaves the table empty, so Of finds nothing and costs no slot array.
    m_values.resize(kGbkSlotCount);
    ForEachTextLine(text, [&](std::string_view line) {
        std::size_t slot = GbkSlotOf(line.substr(0, 2));
        // A line needs at least one value byte; a repeated character keeps its first line.
        if (line.size() < 4 || line[2] != ' ' || slot == kGbkSlotCount || !m_values[slot].empty())
            return;
        m_values[slot] = line.substr(3);
    });
}

const CharacterLines& CharacterLines::Jyutping()
{
    static const CharacterLines lines({g_szJyutping, g_nJyutpingLength});
    return lines;
}

const CharacterLines& CharacterLines::Glosses()
{
    static const CharacterLines lines({g_szGlosses, g_nGlossesLength});
    return lines;
}

std::string_view CharacterLines::Of(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    // `slot >= size` also covers a slot of kGbkSlotCount for bytes that are not a character.
    return slot >= m_values.size() ? std::string_view() : m_values[slot];
}

} // namespace vuvu
