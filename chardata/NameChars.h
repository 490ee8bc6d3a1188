#pragma once
// The built-in name-character lexicon: what a character brings to a given name today. One line
// per character, its two GBK bytes and four or five fields, each after one blank:
//   浩 男 常用 当代 hào 水势盛大，胸怀宽广
// its use in given names (男, 女 or 中 for either), its standing (常用, 古雅, 少用, or 不宜: not for
// a name), for a 常用 or 古雅 line the time of the names that use it (当代, 经典 or 年代), the
// reading names give it (two joined by / when names read it either way) and its meaning in a
// name. A name search chooses by these; judge and names show them.
#include <cstddef>
#include <string_view>

#include "TextLines.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szNameChars[];
extern const std::size_t g_nNameCharsLength;

namespace vuvu {

inline std::string_view NameCharsText() { return {g_szNameChars, g_nNameCharsLength}; }

// Which given names use a character today; Either for a character without a line.
enum class NameGender { Either, Boy, Girl };

// In the order a search prefers them; Unlisted stands for a character without a line.
enum class NameStanding { Common, Classical, Rare, Unlisted, Unfit };

// When children were given it: Current (many born since about 2000), Classic (every generation),
// Dated (most from the 1950s to the 1980s, rare since); Unmarked for a line without the mark.
enum class NameEra { Unmarked, Current, Classic, Dated };

struct NameCharLine {
    std::string_view character; // two GBK bytes
    NameGender gender = NameGender::Either;
    NameStanding standing = NameStanding::Unlisted;
    NameEra era = NameEra::Unmarked; // only a 常用 or 古雅 line has one
    std::string_view readings;       // GBK, one or two joined by /
    std::string_view meaning;        // GBK
};

// Reads one line; false when it is not a well-formed line of the lexicon.
bool ParseNameCharLine(std::string_view line, NameCharLine& out);

// Calls visit(line) for each well-formed line of `text`; other lines are passed over.
template <typename Visit> void ForEachNameChar(std::string_view text, Visit visit)
{
    ForEachTextLine(text, [&](std::string_view line) {
        NameCharLine parsed;
        if (ParseNameCharLine(line, parsed))
            visit(parsed);
    });
}

// 男, 女 or 中; 常用, 古雅, 少用 or 不宜 (empty for Unlisted); 当代, 经典 or 年代 (empty for
// Unmarked). GBK.
std::string_view NameGenderText(NameGender gender);
std::string_view NameStandingText(NameStanding standing);
std::string_view NameEraText(NameEra era);

} // namespace vuvu
