#pragma once
// The characters that no one names a child with: function words and particles, pronouns, and
// characters of death, illness, filth and insult. A name search leaves them out unless asked to
// keep them; judge still judges a name that holds one and says which.
#include <string_view>

namespace vuvu {

// The list: two GBK bytes each, no separator.
std::string_view UnnamedCharsText();

// True when `character` is one character of the list, compared in whole characters.
bool IsUnnamedChar(std::string_view character, std::string_view list = UnnamedCharsText());

} // namespace vuvu
