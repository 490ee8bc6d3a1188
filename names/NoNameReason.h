#pragma once
// Why a search finds no name, for names' standard error and the page: the grid that the surname
// and a fixed character decide alone and that fails every name, or the choice that, taken back
// alone, would give names.
#include <string>

#include "CharacterIndex.h"
#include "NameChoice.h"

namespace vuvu {

struct NoNameReason {
    std::string text;   // names' line after "naming-cli: names: " (UTF-8)
    std::string words;  // the same in the page's words (UTF-8): which choice leaves none, and why
    std::string change; // the page's words for the one change that gives names; empty if none is known
};

// The reason for a choice that can be searched (ChooseQuery accepts it) and that gives no name.
NoNameReason WhyNoName(const NameChoice& choice, const CharacterIndex& index);

} // namespace vuvu
