#pragma once
// Each dictionary character's level in the 2013 national list of standard characters and whether
// GB2312 holds it. A registry enters a child's name only in the list's characters; older systems
// (a bank card's) only in GB2312's. The built-in text, data/standard_chars.txt, holds a line for
// each dictionary character: its two GBK bytes, its level (1, 2 or 3; 0 when the list does not
// hold it) and 1 when GB2312 holds it, else 0, blanks between ("张 1 1"). The dictionary's own
// tables stay as they are; the names' rows and search ask here.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The built-in text, generated from data/ at global scope.
extern const char g_szStandardChars[];
extern const std::size_t g_nStandardCharsLength;

namespace vuvu {

inline std::string_view StandardCharsText() { return {g_szStandardChars, g_nStandardCharsLength}; }

class StandardCharacters {
public:
    // Lines that are not a character, a level of 0 to 3 and 0 or 1 are passed over; a character
    // that stands twice keeps its first line.
    explicit StandardCharacters(std::string_view text = StandardCharsText());

    static const StandardCharacters& BuiltIn();

    // 1 to 3 for the list's 一级, 二级, 三级; 0 outside it, or for a character without a line.
    int LevelOf(std::string_view character) const;
    bool Listed(std::string_view character) const { return LevelOf(character) > 0; }
    bool InGb2312(std::string_view character) const;

private:
    // By GBK slot: bits 0-1 the level, bit 2 GB2312, bit 3 a line was read.
    std::vector<std::uint8_t> m_marks;
};

} // namespace vuvu
