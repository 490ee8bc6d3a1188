#pragma once
// The characters that a user gives judge and names: UTF-8 text, one GBK character each, found
// in the dictionary; or the reason why not, in words for standard error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "CountedCharacters.h"
#include "FullName.h"

namespace vuvu {

struct GivenCharacters {
    std::vector<std::string> utf8; // as typed, one character each
    std::vector<std::string> gbk;  // the same characters in GBK
    std::string error;             // empty when every character could be converted
    std::string stopped;           // the character (UTF-8) that GBK cannot hold, when that is the error
};

// Splits the text into its characters and converts each; stops at the first that is not UTF-8
// or that GBK cannot hold.
GivenCharacters SplitCharacters(std::string_view utf8);

// The entry of character i as `counted` counts it, or nullptr with the reason in `error`.
const DictionaryEntry* LookUp(const CountedCharacters& counted, const GivenCharacters& text, std::size_t i,
                              std::string& error);

// Whether the text begins with a compound surname, in simplified or traditional characters (歐陽).
bool BeginsWithCompoundSurname(const CountedCharacters& counted, const GivenCharacters& text);

// The characters as a whole name, as judge reads it: a compound surname (复姓) wherever the text
// begins with one, then one or two given characters, each in the dictionary or the traditional
// text, counted as `counted` counts; or nullopt with the reason in `error`. `text` converted
// without error.
std::optional<FullName> ReadFullName(const GivenCharacters& text, const CountedCharacters& counted, std::string& error);
// The same, counted 按繁体.
std::optional<FullName> ReadFullName(const GivenCharacters& text, const CharacterIndex& index, std::string& error);

} // namespace vuvu
