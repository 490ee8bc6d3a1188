/*
 * Builds a table of dictionary entries from the stroke dictionary text, then adds to each entry
 * its common rank, its name use and its lexicon fields. Each of these steps finds the entry
 * through a per-GBK-code slot array holding 1 + the entry's index, with 0 for none. An index
 * either owns its vectors and points its spans at them, or views tables held elsewhere. BuiltIn
 * picks the generated tables when there are any.
 */
#include "CharacterIndex.h"

#include <utility>

#include "BuiltInTables.h"

namespace vuvu {

namespace {

// A nonempty line of digits only separates stroke groups and holds no tokens.
bool IsHeaderLine(std::string_view line)
{
    if (line.empty())
        return false;
    for (char c : line)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The text between "(" at `at` and the next ")"; `at` moves past the ")". Empty when malformed.
std::string_view Bracketed(std::string_view token, std::size_t& at)
{
    if (at >= token.size() || token[at] != '(')
        return {};
    std::size_t close = token.find(')', at + 1);
    if (close == std::string_view::npos)
        return {};
    std::string_view inside = token.substr(at + 1, close - at - 1);
    at = close + 1;
    return inside;
}

} // namespace

CharacterIndex::CharacterIndex(std::string_view dict, std::string_view common, std::string_view nameUse,
                               std::string_view nameChars)
    : m_ownSlots(kGbkSlotCount, 0)
{
    std::vector<DictionaryEntry>& entries = m_ownEntries;
    std::vector<std::uint16_t>& slots = m_ownSlots;
    // Every token of one stroke group has the count that DescribeEntry reads from the header
    // after the group, so it is asked once per group, for the group's first token.
    int groupStrokes = -1;
    for (std::size_t at = 0; at < dict.size();) {
        std::size_t end = dict.find('\n', at);
        if (end == std::string_view::npos)
            end = dict.size();
        std::string_view line = dict.substr(at, end - at);
        if (IsHeaderLine(line))
            groupStrokes = -1;
        for (std::size_t t = 0; !IsHeaderLine(line) && t < line.size();) {
            std::size_t blank = line.find(' ', t);
            if (blank == std::string_view::npos)
                blank = line.size();
            std::string_view token = line.substr(t, blank - t);
            // Two blanks in a row give an empty token, which the next check passes over.
            t = blank + 1;
            std::size_t slot = GbkSlotOf(token.substr(0, 2));
            // A token needs its character's two bytes followed by "("; a character already in the
            // table keeps its first entry.
            if (token.size() < 3 || token[2] != '(' || slot == kGbkSlotCount || slots[slot] != 0)
                continue;
            if (groupStrokes < 0) {
                char description[kDescriptionBufferSize];
                // A count below 1 after this call makes every token of the group be passed over.
                DescribeEntry(description, token.data(), groupStrokes, dict);
            }
            if (groupStrokes < 1)
                continue;
            std::size_t p = 2;
            std::string_view element = Bracketed(token, p);
            std::string_view pinyin = Bracketed(token, p);
            entries.push_back({token.substr(0, 2), token, element, pinyin, groupStrokes, 0, 0});
            // After the push, the size is 1 + the new entry's index, the form the slots hold.
            slots[slot] = static_cast<std::uint16_t>(entries.size());
        }
        at = end + 1;
    }
    ForEachCommonChar(common, [&](std::string_view character, std::size_t position) {
        std::size_t slot = GbkSlotOf(character);
        // A zero rank means not yet placed, so a repeated character keeps its first place; rank is
        // position + 1, so the pair at position 1 gets rank 2.
        if (slot != kGbkSlotCount && slots[slot] != 0 && entries[slots[slot] - 1].commonRank == 0)
            entries[slots[slot] - 1].commonRank = static_cast<int>(position) + 1;
    });
    // A character named twice keeps its first line's use, as a repeated common character keeps
    // its first place.
    std::vector<bool> used(entries.size(), false);
    ForEachNameUse(nameUse, [&](std::string_view character, int use) {
        std::size_t slot = GbkSlotOf(character);
        if (slot != kGbkSlotCount && slots[slot] != 0 && !used[slots[slot] - 1]) {
            used[slots[slot] - 1] = true;
            entries[slots[slot] - 1].nameUse = use;
        }
    });
    std::vector<bool> described(entries.size(), false);
    ForEachNameChar(nameChars, [&](const NameCharLine& line) {
        std::size_t slot = GbkSlotOf(line.character);
        // Like the name use, only a character's first well-formed lexicon line is taken.
        if (slot == kGbkSlotCount || slots[slot] == 0 || described[slots[slot] - 1])
            return;
        described[slots[slot] - 1] = true;
        DictionaryEntry& entry = entries[slots[slot] - 1];
        entry.gender = line.gender;
        entry.standing = line.standing;
        entry.nameReadings = line.readings;
        entry.meaning = line.meaning;
        entry.era = line.era;
    });
    // The spans are set only after the vectors are filled, since push_back may move the entries.
    // They point into this object, so a copy would view another index's vectors.
    m_entries = m_ownEntries;
    m_slots = m_ownSlots;
}

CharacterIndex::CharacterIndex(std::vector<DictionaryEntry> entries)
    : m_ownEntries(std::move(entries)), m_ownSlots(kGbkSlotCount, 0)
{
    for (std::size_t i = 0; i < m_ownEntries.size(); ++i) {
        std::size_t slot = GbkSlotOf(m_ownEntries[i].character);
        // An entry whose place does not fit 16 bits gets no slot; it is still listed by Entries.
        if (slot != kGbkSlotCount && m_ownSlots[slot] == 0 && i + 1 <= UINT16_MAX)
            m_ownSlots[slot] = static_cast<std::uint16_t>(i + 1);
    }
    m_entries = m_ownEntries;
    m_slots = m_ownSlots;
}

// The own vectors stay empty; the spans must outlive this index.
CharacterIndex::CharacterIndex(std::span<const DictionaryEntry> entries, std::span<const std::uint16_t> slots)
    : m_entries(entries), m_slots(slots)
{
}

const CharacterIndex& CharacterIndex::BuiltIn()
{
    // Without tables (the page's module), the texts are read.
    static const CharacterIndex index =
        g_nBuiltInEntries == 0 ? CharacterIndex()
                               : CharacterIndex({g_builtInEntries, g_nBuiltInEntries}, {g_builtInSlots, kGbkSlotCount});
    return index;
}

} // namespace vuvu
