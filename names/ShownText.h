#pragma once
// Texts of the form and of actions as naming-cli shows them, each on one line, and without a
// byte that a terminal would act on: an escape sequence could move the cursor, retitle the
// window or hide what follows, a bidi control turn the rest of the line around.
#include <cstdint>
#include <string>
#include <string_view>

namespace vuvu {

// The backslash, CR, LF, NUL and TAB as \\, \r, \n, \0 and \t; the other C0 controls and DEL
// as \x1b; in UTF-8 the C1 controls, the marks and embeddings of bidi text (U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069), the line and paragraph separators and the byte-order
// mark as \u202e; all else unchanged.
std::string Escaped(std::string_view text);

// Every character that Escaped() escapes but the backslash: a whole message whose quotes were
// escaped where they were made, by code that quotes in its own way too.
std::string ActingEscaped(std::string_view text);

// A text of lines as it is laid out: only what a terminal would act on escaped as Escaped()
// does, CR, LF and TAB, the backslash and all else unchanged.
std::string LayoutKept(std::string_view text);

// An action or a piece of one in a message: escaped, in single quotes, cut after
// kQuotedCharacters characters (UTF-8) with "…" and the whole length after the quote.
std::string Quoted(std::string_view text);

// The same of a text of `wholeLength` bytes of which only `start` was kept, cut after
// `characters` characters.
std::string QuotedStart(std::string_view start, std::uint64_t wholeLength, std::size_t characters);

constexpr std::size_t kQuotedCharacters = 80;

} // namespace vuvu
