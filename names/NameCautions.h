#pragma once
// What a family should be told of a whole name before it chooses it: that its syllables, or two
// or three running syllables of it, sound like a word no family wants (谐音：肚子疼, tones left
// aside, each reading names give a character tried), that the given name or the whole name is a
// plain word (是常用词：公公), that its two given characters are two characters of one sound
// (同音：承成, heard as one syllable said twice, tones left aside), or that a given character
// reads two ways in names (多音字：乐 lè / yuè), that the whole name is a famous person's
// (与名人同名：李白) or a well-known place's (是地名：张家口), or that a given character is outside the national
// list of standard characters, which a registry may not enter (不在通用规范汉字表：X). The words are built-in texts:
// data/homophones.txt, data/plain_words.txt and data/namesakes.txt.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CautionTables.h"
#include "CharacterIndex.h"
#include "FullName.h"
#include "KeyTable.h"
#include "NameSearch.h"
#include "Namesakes.h"

// The built-in texts, generated from data/ at global scope.
extern const char g_szHomophones[];
extern const std::size_t g_nHomophonesLength;
extern const char g_szPlainWords[];
extern const std::size_t g_nPlainWordsLength;

namespace vuvu {

inline std::string_view HomophonesText() { return {g_szHomophones, g_nHomophonesLength}; }
inline std::string_view PlainWordsText() { return {g_szPlainWords, g_nPlainWordsLength}; }

class NameCautions {
public:
    // `homophones`: a word and its syllables without tones a line (肚子疼 du zi teng);
    // `plainWords`: a word a line. Both GBK. The index must outlive this.
    explicit NameCautions(const CharacterIndex& index = CharacterIndex::BuiltIn(),
                          std::string_view homophones = HomophonesText(),
                          std::string_view plainWords = PlainWordsText(),
                          const Namesakes& namesakes = Namesakes::BuiltIn());
    NameCautions(const NameCautions&) = delete;
    NameCautions& operator=(const NameCautions&) = delete;

    // Over the built-in index: the tables written from the built-in texts at build time.
    static const NameCautions& BuiltIn();

    // Appends the name's cautions, GBK texts, to `out`: each 谐音 once in the order the words
    // stand in the name, then 词语, 同音, 多音, the famous person, the place, then the characters
    // outside the standard list.
    void Collect(const FullName& name, std::vector<std::string>& out) const;
    // Whether the name has a 谐音 or a 词语 caution: such a name is not offered unless asked for.
    bool Offends(const FullName& name) const;
    // Whether it has any caution.
    bool Any(const FullName& name) const;

private:
    friend class CautionFilter;
    // The cautions, a row each, in the order of their texts (NameCautions.cpp).
    struct Rows;
    // A name as the rows see it: its characters, and its sounds read when a row first asks.
    class Heard;
    struct BuiltInTables {};
    explicit NameCautions(BuiltInTables);

    static constexpr int kMaxOptions = 2; // readings tried per character
    using Options = CautionOptions;
    // The options of each character of the name, surname first; its length.
    struct Sounds {
        Options at[4];
        std::size_t length = 0, surnameLength = 1;
    };
    Sounds SoundsOf(const FullName& name) const;

    std::uint16_t SyllableId(std::string_view reading);
    std::uint16_t KnownSyllable(std::string_view reading) const;
    Options OptionsOf(std::string_view readings) const; // one or two joined by /
    // Asked for every name of a search: inline.
    Options GivenOptions(const DictionaryEntry& entry) const
    {
        std::span<const DictionaryEntry> entries = m_index.Entries();
        if (&entry >= entries.data() && &entry < entries.data() + entries.size())
            return m_given[static_cast<std::size_t>(&entry - entries.data())];
        return OtherGivenOptions(entry);
    }
    Options OtherGivenOptions(const DictionaryEntry& entry) const;
    // Calls found(word) for each homophone the sounds hold, as often as they do; stops when
    // found returns true.
    template <typename Found> void ForEachHomophone(const Sounds& sounds, Found found) const;
    bool IsPlain(const DictionaryEntry& a, const DictionaryEntry& b) const;
    // Two characters, not one twice, that names read with one syllable (one reading of each).
    bool SoundAlike(const DictionaryEntry& a, const DictionaryEntry& b) const;
    Options SpokenOptions(const DictionaryEntry& entry) const;

    // The id of a syllable text in `names` (the built-in tables) or else `ids`; 0 for none.
    static std::uint16_t IdOf(const std::string& syllable, std::span<const SyllableName> names,
                              const std::unordered_map<std::string, std::uint16_t>& ids);

    const CharacterIndex& m_index;
    const Namesakes& m_namesakes;
    // Read from a text, the tables are held in the maps and vectors, and the spans view them;
    // built in, the spans view the tables written at build time.
    std::unordered_map<std::string, std::uint16_t> m_syllables; // initial and final, no tone
    std::span<const SyllableName> m_syllableNames;              // the same, built in
    KeyTable<std::string_view> m_homophones;                    // by their syllables' ids
    // Per syllable id: bit n-2 set when a homophone of n syllables begins with it.
    std::vector<std::uint8_t> m_ownBegins;
    std::span<const std::uint8_t> m_begins;
    KeyTable<std::uint8_t> m_plain;      // by the GBK bytes of a word
    KeyTable<std::uint8_t> m_begun;      // the runs that begin a homophone longer than they are
    KeyTable<std::uint8_t> m_plainFirst; // the first characters of the plain words
    std::vector<Options> m_ownGiven;
    std::span<const Options> m_given; // per entry of the index
    // Every syllable (no tone) a character of the index is read with in names, and the ids in it
    // of each entry's readings: m_syllables knows only the syllables of the words.
    std::unordered_map<std::string, std::uint16_t> m_spoken;
    std::span<const SyllableName> m_spokenNames;
    std::vector<Options> m_ownGivenSpoken;
    std::span<const Options> m_givenSpoken;
};

// The filter of the names search that leaves out the names with a 谐音 or 词语 caution.
class CautionFilter : public NameFilter {
public:
    CautionFilter(const NameCautions& cautions, const DictionaryEntry& surname, const DictionaryEntry* surname2);
    bool Keeps(const DictionaryEntry& given1, const DictionaryEntry* given2) const override;

private:
    const NameCautions& m_cautions;
    const DictionaryEntry& m_surname;
    const DictionaryEntry* m_surname2;
    NameCautions::Sounds m_surnameSounds; // the surname's part, asked once
    // Per entry of the index as the first given character: whether a name that begins with it
    // may be cautioned at all. Most may not, and are kept at once. Asked the first time a name
    // begins with it: a search of the first hundred names meets few.
    static constexpr std::uint8_t kNotAsked = 2;
    mutable std::vector<std::uint8_t> m_mayOffend;
    bool MayOffend(const DictionaryEntry& given1) const;
    // The name of the surname and `given1`, with its sounds.
    FullName Named(const DictionaryEntry& given1, const DictionaryEntry* given2) const;
    NameCautions::Sounds SoundsOf(const DictionaryEntry& given1, const DictionaryEntry* given2) const;
};

} // namespace vuvu
