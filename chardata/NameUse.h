#pragma once
// The built-in name-use text: one line for each dictionary character that real given names hold,
// its two GBK bytes, a blank and in how many names it stands ("之 271"), most used first. A name
// search puts the characters that parents have given before those that nobody gave.
#include <cstddef>
#include <string_view>

#include "TextLines.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szNameUse[];
extern const std::size_t g_nNameUseLength;

namespace vuvu {

inline std::string_view NameUseText() { return {g_szNameUse, g_nNameUseLength}; }

// Calls visit(character, use) for each line of `text` that is two bytes, a blank and a whole
// number below a million; other lines are passed over.
template <typename Visit> void ForEachNameUse(std::string_view text, Visit visit)
{
    ForEachTextLine(text, [&](std::string_view line) {
        if (line.size() < 4 || line.size() > 9 || line[2] != ' ')
            return;
        int use = 0;
        bool number = true;
        for (char c : line.substr(3)) {
            number = number && c >= '0' && c <= '9';
            use = use * 10 + (c - '0');
        }
        if (number)
            visit(line.substr(0, 2), use);
    });
}

} // namespace vuvu
