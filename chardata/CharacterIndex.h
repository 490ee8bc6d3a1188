#pragma once
// Every character of a stroke dictionary with what the dictionary, the common-character list,
// the name-use text and the name-character lexicon say of it, found by its two GBK bytes without a search. The window
// searches the texts in place on each keystroke; a batch that judges or lists many thousands of names reads them once
// here.
#include <cstddef>
#include <string_view>
#include <vector>

#include "CommonChars.h"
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

    // The built-in dictionary and list, indexed once.
    static const CharacterIndex& BuiltIn();

    // The entry that FindEntry would find for `character`, or nullptr.
    const DictionaryEntry* Find(std::string_view character) const;
    // In the order of the dictionary text.
    const std::vector<DictionaryEntry>& Entries() const { return m_entries; }

private:
    std::vector<DictionaryEntry> m_entries;
    std::vector<int> m_slots; // per GBK two-byte code: 1 + the entry's place in m_entries, or 0
};

} // namespace vuvu
