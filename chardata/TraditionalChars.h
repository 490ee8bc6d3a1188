#pragma once
// The built-in text of traditional characters: the characters outside the stroke dictionary that
// names written in traditional characters hold (Big5's, HKSCS's that GBK encodes, every form that
// OpenCC gives a dictionary character), each with its own count, element and readings; and each
// dictionary character that traditional text writes or counts otherwise. GBK, one line a character,
// in GBK order, of two kinds:
//   陳(金)(chen、zhen) 16 陈 chén zhèn   outside the dictionary: its token as the dictionary writes
//                                       one, its count, the dictionary character it stands for
//                                       (- for none), its readings with tone marks (maybe none)
//   杰 8 傑 own                          a dictionary character: its count as written, the form its
//                                       dictionary count is of, and "own" when it is a character
//                                       of Big5 itself, which traditional text may keep as it is
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szTraditionalChars[];
extern const std::size_t g_nTraditionalCharsLength;

namespace vuvu {

// The text: the built-in one, or the one given to UseTraditionalCharsText.
std::string_view TraditionalCharsText();
// The web page's module holds none of its own, as it holds no lines of the classics; the page
// hands it the text, GBK in the built-in format, before any name is read with it.
void UseTraditionalCharsText(std::string text);
// 0 for the built-in text, one more for each text given since.
unsigned TraditionalCharsTextVersion();

// How traditional text writes and counts a dictionary character.
struct WrittenForm {
    int strokes;                  // its count as written, the dictionary's method on itself
    std::string_view traditional; // the form its dictionary count is of (GBK); itself when the same
    bool own;                     // a character of Big5 itself (杰 云 台), though its count is of another
};

// A line of the built-in text as the tables written at build time hold it: places in the text.
struct TraditionalRow {
    std::uint32_t token;      // where its line, and so its token, begins
    std::uint8_t tokenLength; // 陳(金)(chen、zhen)
    std::uint8_t strokes;
    std::uint16_t counterpart; // 1 + the place of its dictionary character, or 0
    std::uint32_t readings;    // where its readings begin
    std::uint16_t readingsLength;
};
struct FormRow {
    std::uint32_t traditional; // where the form its count is of stands (two bytes)
    std::uint8_t strokes;
    bool own;
};

class TraditionalChars {
public:
    // Counterparts are looked up in `dictionary`, which must outlive this.
    explicit TraditionalChars(std::string_view text = TraditionalCharsText(),
                              const CharacterIndex& dictionary = CharacterIndex::BuiltIn());
    // The built-in tables: rows of `text` over `dictionary`, per GBK slot what m_slots holds.
    TraditionalChars(std::string_view text, const CharacterIndex& dictionary, std::span<const TraditionalRow> rows,
                     std::span<const FormRow> forms, std::span<const std::int16_t> slots);
    TraditionalChars(const TraditionalChars&) = delete;
    TraditionalChars& operator=(const TraditionalChars&) = delete;

    // The built-in text over the built-in dictionary, as the tables written from them at build
    // time; read once the page has given a text.
    static const TraditionalChars& BuiltIn();

    // A character outside the dictionary (two GBK bytes) as an entry: its own count, element and
    // readings; its common rank, name use and what the name-character lexicon says of it are those
    // of the dictionary character it stands for. Nullptr when the text has no such line.
    const DictionaryEntry* Find(std::string_view character) const;
    // The dictionary character that a character outside it stands for (陳: 陈), or nullptr.
    const DictionaryEntry* Counterpart(std::string_view character) const;
    // Its readings with tone marks, blank-separated, the usual one first; empty when none.
    std::string_view Readings(std::string_view character) const;
    // How traditional text writes and counts the dictionary character `character`; its count is
    // `strokes`, the dictionary's, and its form itself where the text has no line for it.
    WrittenForm FormOf(std::string_view character, int strokes) const;
    // The characters outside the dictionary, in the text's order.
    std::span<const DictionaryEntry> Entries() const;

private:
    // The entries of the rows, made when first asked for: most commands never ask.
    void MakeEntries() const;

    std::string_view m_text;
    const CharacterIndex* m_dictionary = nullptr;
    std::span<const TraditionalRow> m_rows;
    std::span<const FormRow> m_formRows;
    mutable std::vector<DictionaryEntry> m_ownEntries;
    std::vector<const DictionaryEntry*> m_ownCounterparts;
    std::vector<std::string_view> m_ownReadings;
    std::vector<WrittenForm> m_ownForms;
    std::vector<std::int16_t> m_ownSlots;
    mutable std::span<const DictionaryEntry> m_entries;
    std::span<const DictionaryEntry* const> m_counterparts; // per entry
    std::span<const std::string_view> m_readings;           // per entry
    std::span<const WrittenForm> m_forms;
    // Per GBK slot: 1 + the place in m_entries, −1 − the place in m_forms, or 0.
    std::span<const std::int16_t> m_slots;
};

} // namespace vuvu
