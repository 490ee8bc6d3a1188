#include "CharacterIndex.h"

#include <utility>

#include "GbkSlot.h"

namespace vuvu {

namespace {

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
    : m_slots(kGbkSlotCount, 0)
{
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
            t = blank + 1;
            std::size_t slot = GbkSlotOf(token.substr(0, 2));
            if (token.size() < 3 || token[2] != '(' || slot == kGbkSlotCount || m_slots[slot] != 0)
                continue;
            if (groupStrokes < 0) {
                char description[kDescriptionBufferSize];
                DescribeEntry(description, token.data(), groupStrokes, dict);
            }
            if (groupStrokes < 1)
                continue;
            std::size_t p = 2;
            std::string_view element = Bracketed(token, p);
            std::string_view pinyin = Bracketed(token, p);
            m_entries.push_back({token.substr(0, 2), token, element, pinyin, groupStrokes, 0, 0});
            m_slots[slot] = static_cast<int>(m_entries.size());
        }
        at = end + 1;
    }
    ForEachCommonChar(common, [&](std::string_view character, std::size_t position) {
        std::size_t slot = GbkSlotOf(character);
        if (slot != kGbkSlotCount && m_slots[slot] != 0 && m_entries[m_slots[slot] - 1].commonRank == 0)
            m_entries[m_slots[slot] - 1].commonRank = static_cast<int>(position) + 1;
    });
    // A character named twice keeps its first line's use, as a repeated common character keeps
    // its first place.
    std::vector<bool> used(m_entries.size(), false);
    ForEachNameUse(nameUse, [&](std::string_view character, int use) {
        std::size_t slot = GbkSlotOf(character);
        if (slot != kGbkSlotCount && m_slots[slot] != 0 && !used[m_slots[slot] - 1]) {
            used[m_slots[slot] - 1] = true;
            m_entries[m_slots[slot] - 1].nameUse = use;
        }
    });
    std::vector<bool> described(m_entries.size(), false);
    ForEachNameChar(nameChars, [&](const NameCharLine& line) {
        std::size_t slot = GbkSlotOf(line.character);
        if (slot == kGbkSlotCount || m_slots[slot] == 0 || described[m_slots[slot] - 1])
            return;
        described[m_slots[slot] - 1] = true;
        DictionaryEntry& entry = m_entries[m_slots[slot] - 1];
        entry.gender = line.gender;
        entry.standing = line.standing;
        entry.nameReadings = line.readings;
        entry.meaning = line.meaning;
    });
}

CharacterIndex::CharacterIndex(std::vector<DictionaryEntry> entries)
    : m_entries(std::move(entries)), m_slots(kGbkSlotCount, 0)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        std::size_t slot = GbkSlotOf(m_entries[i].character);
        if (slot != kGbkSlotCount && m_slots[slot] == 0)
            m_slots[slot] = static_cast<int>(i) + 1;
    }
}

const CharacterIndex& CharacterIndex::BuiltIn()
{
    static const CharacterIndex index;
    return index;
}

const DictionaryEntry* CharacterIndex::Find(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    return slot == kGbkSlotCount || m_slots[slot] == 0 ? nullptr : &m_entries[m_slots[slot] - 1];
}

} // namespace vuvu
