#pragma once
// Every character of a stroke dictionary with what the dictionary, the common-character list,
// the name-use text and the name-character lexicon say of it, found by its two GBK bytes without a search. The window
// searches the texts in place on each keystroke; a batch that judges or lists many thousands of names reads them once
// here.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "CommonChars.h"
#include "GbkSlot.h"
#include "NameChars.h"
#include "NameUse.h"
#include "StrokeDict.h"

namespace vuvu {

struct DictionaryEntry {
    std::string_view character; // two GBK bytes
    std::string_view token;     // the whole entry token, as the window describes it: 孙(金)(sun)
    std::string_view element;   // 金, 木, 水, 火 or 土
    std::string_view pinyin;    // the readings joined by 、: bu、bo
    int strokes;                // as DescribeEntry gives it
    int commonRank;             // 1 for the list's first character; 0 when not a common character
    int nameUse;                // in how many given names of the name-use text it stands
    // What the lexicon says of it: the names that use it, its standing (Unfit: no one names a
    // child with it), the reading names give it (GBK, empty when it has no line: then the usual
    // one) and its meaning in a name (GBK, empty when it has no line).
    NameGender gender = NameGender::Either;
    NameStanding standing = NameStanding::Unlisted;
    std::string_view nameReadings = {}; // one, or two joined by /
    std::string_view meaning = {};
    NameEra era = NameEra::Unmarked; // when children were given it, for a 常用 or 古雅 one

    bool Unfit() const { return standing == NameStanding::Unfit; }
    // On the common list, or given in names today: the characters a search chooses by default.
    bool Common() const
    {
        return commonRank > 0 || standing == NameStanding::Common || standing == NameStanding::Classical;
    }
};

class CharacterIndex {
public:
    explicit CharacterIndex(std::string_view dict = StrokeDictText(), std::string_view common = CommonCharsText(),
                            std::string_view nameUse = NameUseText(), std::string_view nameChars = NameCharsText());

    // Entries made otherwise (the dictionary's characters counted another way), in this order; a
    // character that stands twice is found at its first place.
    explicit CharacterIndex(std::vector<DictionaryEntry> entries);
    // The entries and their slots held elsewhere, for as long as this (the built-in tables).
    CharacterIndex(std::span<const DictionaryEntry> entries, std::span<const std::uint16_t> slots);
    CharacterIndex(const CharacterIndex&) = delete;
    CharacterIndex& operator=(const CharacterIndex&) = delete;

    // The built-in dictionary and list: the tables written from them at build time.
    static const CharacterIndex& BuiltIn();

    // The entry that FindEntry would find for `character`, or nullptr.
    const DictionaryEntry* Find(std::string_view character) const
    {
        std::size_t slot = GbkSlotOf(character);
        return slot == kGbkSlotCount || m_slots[slot] == 0 ? nullptr : &m_entries[m_slots[slot] - 1u];
    }
    // In the order of the dictionary text.
    std::span<const DictionaryEntry> Entries() const { return m_entries; }

private:
    // Fills m_slots from the own entries.
    void IndexOwnEntries();

    std::vector<DictionaryEntry> m_ownEntries;
    std::vector<std::uint16_t> m_ownSlots;
    std::span<const DictionaryEntry> m_entries;
    std::span<const std::uint16_t> m_slots; // per GBK two-byte code: 1 + the entry's place in m_entries, or 0
};

} // namespace vuvu
