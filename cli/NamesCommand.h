#pragma once
// naming-cli names SURNAME [OPTION...]: every full name for the surname that passes, best
// first, one row each (the rows of judge).
#include <iosfwd>
#include <string>
#include <vector>

#include "CharacterIndex.h"

namespace vuvu {

// The exit status: 0; 1 when the rows could not be written; 2 for bad options, an unknown
// surname or fixed character.
// `args` follow the word names; `gbk` is naming-cli's own --gbk.
int RunNames(const std::vector<std::string>& args, bool gbk, std::ostream& out, std::ostream& err,
             const CharacterIndex& index = CharacterIndex::BuiltIn());

} // namespace vuvu
