#pragma once
// The built-in list of 3,000 common characters: two GBK bytes each, no separator, one
// trailing blank. A report marks each name character 常用字 or 非常用字 by it.
#include <cstddef>
#include <string_view>

// The built-in text, generated from data/ at global scope.
extern const char g_szCommonChars[];
extern const std::size_t g_nCommonCharsLength;

namespace vuvu {

inline std::string_view CommonCharsText() { return {g_szCommonChars, g_nCommonCharsLength}; }

// Calls visit(character, position) for each character of the list in order: the pairs at even
// offsets, position 0 for the first. A repeated character is visited at each of its places.
template <typename Visit> void ForEachCommonChar(std::string_view list, Visit visit)
{
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        visit(list.substr(i, 2), i / 2);
}

// True when `text` is exactly two bytes and equals one of the list's characters, compared
// in whole characters (pairs at even offsets), never across the border of two.
bool IsCommonChar(const char* text, std::size_t length, std::string_view list = CommonCharsText());

} // namespace vuvu
