#pragma once
// The built-in list of 3,000 common characters: two GBK bytes each, no separator, one
// trailing blank. A report marks each name character 常用字 or 非常用字 by it.
#include <cstddef>
#include <string_view>

extern const char g_szCommonChars[];
extern const std::size_t g_nCommonCharsLength;

inline std::string_view CommonCharsText()
{
    return {g_szCommonChars, g_nCommonCharsLength};
}

// True when `text` is exactly two bytes and equals one of the list's characters, compared
// in whole characters (pairs at even offsets), never across the border of two.
bool IsCommonChar(const char* text, std::size_t length, std::string_view list = CommonCharsText());
