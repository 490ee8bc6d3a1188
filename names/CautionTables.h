#pragma once
// The cautions' tables of the built-in texts, written at build time by tools/gen_tables.py from
// data/homophones.txt, data/plain_words.txt and the dictionary's texts: what NameCautions would
// read out of them at every start. The key tables are laid out as KeyTable lays out its own.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vuvu {

// A syllable without tone (its initial and full final) and its id; sorted by the text.
struct SyllableName {
    std::string_view text;
    std::uint16_t id;
};

// The syllable ids of the readings tried for one character (0: a syllable no word holds).
struct CautionOptions {
    std::uint16_t ids[2] = {};
    int count = 0;
};

extern const std::uint64_t g_cautionHomophoneKeys[];
extern const std::size_t g_cautionHomophoneKeysSize;
extern const std::string_view g_cautionHomophoneWords[]; // beside its key
extern const std::size_t g_cautionHomophoneWordsSize;
extern const std::uint64_t g_cautionBegunKeys[];
extern const std::size_t g_cautionBegunKeysSize;
extern const std::uint64_t g_cautionPlainKeys[];
extern const std::size_t g_cautionPlainKeysSize;
extern const std::uint64_t g_cautionPlainFirstKeys[];
extern const std::size_t g_cautionPlainFirstKeysSize;
extern const std::uint8_t g_cautionBegins[]; // per syllable id
extern const std::size_t g_cautionBeginsSize;
extern const SyllableName g_cautionSyllables[];
extern const std::size_t g_cautionSyllablesSize;
extern const SyllableName g_cautionSpoken[];
extern const std::size_t g_cautionSpokenSize;
extern const CautionOptions g_cautionGiven[]; // per entry of the built-in index
extern const std::size_t g_cautionGivenSize;
extern const CautionOptions g_cautionGivenSpoken[];
extern const std::size_t g_cautionGivenSpokenSize;

} // namespace vuvu
