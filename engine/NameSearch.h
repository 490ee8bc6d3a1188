#pragma once
// Every full name for one surname that passes (NameJudge), among chosen characters, in a fixed
// order: more 大吉 grids first; then by the common-list rank of the chosen given characters,
// the rarer of two first (a name of two frequent characters before one with a rare character),
// then that of the first given character; characters outside the common list rank after every
// one in it, among themselves in GBK order.
//
// A grid depends on stroke counts only, so names are judged once per pair of counts and each
// passing pair stands for every pair of characters with those counts.
#include <cstddef>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"

namespace vuvu {

struct NameQuery {
    const DictionaryEntry* surname = nullptr;
    bool doubleName = true;
    // At most one of the two given characters of a double name may be fixed; it is not filtered.
    const DictionaryEntry* first = nullptr;
    const DictionaryEntry* second = nullptr;
    bool commonOnly = true;                 // choose among the common characters, else all
    std::vector<std::string_view> elements; // a chosen character has one of these; empty: any
    std::vector<std::string_view> excluded; // never chosen
    bool girl = false;                      // no grid of the name carries 女性寡运
    std::size_t limit = 100;                // 0: every name
};

struct FoundName {
    const DictionaryEntry* given1;
    const DictionaryEntry* given2; // nullptr for a single name
};

std::vector<FoundName> FindNames(const CharacterIndex& index, const NameQuery& query);

} // namespace vuvu
