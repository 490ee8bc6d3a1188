#pragma once
// Texts of the form and of actions as naming-cli shows them, each on one line.
#include <string>
#include <string_view>

namespace vuvu {

// The backslash, CR, LF and NUL as \\, \r, \n and \0; all else unchanged.
std::string Escaped(std::string_view text);

// An action or a piece of one in a message: escaped, in single quotes, cut after
// kQuotedCharacters characters (UTF-8) with "…" and the whole length after the quote.
std::string Quoted(std::string_view text);

constexpr std::size_t kQuotedCharacters = 80;

} // namespace vuvu
