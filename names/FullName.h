#pragma once
// A whole name as judge and names see it: a surname of one character or a compound one (复姓)
// of two, and one or two given characters, each a dictionary entry.
#include <cstddef>
#include <string>

#include "CharacterIndex.h"
#include "NameJudge.h"

namespace vuvu {

struct FullName {
    const DictionaryEntry* surname[2] = {}; // the second only for a compound surname
    const DictionaryEntry* given[2] = {};   // the second only for a two-character given name

    bool Compound() const { return surname[1] != nullptr; }
    bool DoubleName() const { return given[1] != nullptr; }
    std::size_t Length() const { return (Compound() ? 2 : 1) + (DoubleName() ? 2 : 1); }
    // Character i of the name, surname first.
    const DictionaryEntry& At(std::size_t i) const;
    // The name's characters (GBK), and the surname's alone.
    std::string Text() const;
    std::string SurnameText() const;
};

// The grids and verdicts of the name by its stroke counts.
NameJudgement JudgeFullName(const FullName& name);

} // namespace vuvu
