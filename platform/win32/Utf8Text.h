#pragma once
// UTF-8 and UTF-16, the encodings of the console and of the Windows API.
#include <optional>
#include <string>
#include <string_view>

// nullopt when `utf8` is not valid UTF-8 (overlong forms and surrogates included).
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
// A surrogate without its partner is written in the 3-byte form UTF-8 forbids, so that the
// text stays invalid UTF-8 and is refused as such rather than silently changed.
std::string Utf16ToUtf8(std::u16string_view utf16);
