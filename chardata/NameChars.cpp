/*
 * Parses one lexicon line into a NameCharLine and turns its enums back into text. The three string
 * tables are indexed by the enum values, so their order must follow the enums.
 */
#include "NameChars.h"

namespace vuvu {

namespace {

constexpr std::string_view kGenders[] = {"中", "男", "女"};
constexpr std::string_view kStandings[] = {"常用", "古雅", "少用", "", "不宜"};
constexpr std::string_view kEras[] = {"", "当代", "经典", "年代"};

NameEra EraOf(std::string_view field)
{
    // Starts at 1, past the empty text of Unmarked.
    for (int e = 1; e < 4; ++e)
        if (kEras[e] == field)
            return static_cast<NameEra>(e);
    return NameEra::Unmarked;
}

// The field before the next blank; `rest` moves past the blank. Empty when there is none.
std::string_view NextField(std::string_view& rest)
{
    std::size_t blank = rest.find(' ');
    // A blank at the start, as from two blanks in a row, counts as no field.
    if (blank == std::string_view::npos || blank == 0)
        return {};
    std::string_view field = rest.substr(0, blank);
    rest.remove_prefix(blank + 1);
    return field;
}

} // namespace

bool ParseNameCharLine(std::string_view line, NameCharLine& out)
{
    // The first byte must be a GBK lead byte, at least 0x81.
    if (line.size() < 3 || line[2] != ' ' || static_cast<unsigned char>(line[0]) < 0x81)
        return false;
    std::string_view rest = line.substr(3);
    std::string_view gender = NextField(rest), standing = NextField(rest), readings = NextField(rest);
    // The third field is either the era or, when it names no era, the reading.
    NameEra era = EraOf(readings);
    if (era != NameEra::Unmarked)
        readings = NextField(rest);
    // What remains is the meaning: it must be nonempty and hold no further blank.
    if (readings.empty() || rest.empty() || rest.find(' ') != std::string_view::npos)
        return false;
    NameCharLine parsed;
    parsed.character = line.substr(0, 2);
    int g = 0, s = 0;
    while (g < 3 && kGenders[g] != gender)
        ++g;
    // The empty text of Unlisted is skipped, so an empty field cannot match it.
    while (s < 5 && (kStandings[s].empty() || kStandings[s] != standing))
        ++s;
    if (g == 3 || s == 5)
        return false;
    // The time of a character's names is said only of the standings that a search offers first.
    if (era != NameEra::Unmarked && s != static_cast<int>(NameStanding::Common) &&
        s != static_cast<int>(NameStanding::Classical))
        return false;
    parsed.era = era;
    parsed.gender = static_cast<NameGender>(g);
    parsed.standing = static_cast<NameStanding>(s);
    parsed.readings = readings;
    parsed.meaning = rest;
    // `out` is written only for a well-formed line.
    out = parsed;
    return true;
}

std::string_view NameGenderText(NameGender gender) { return kGenders[static_cast<int>(gender)]; }

std::string_view NameStandingText(NameStanding standing) { return kStandings[static_cast<int>(standing)]; }

std::string_view NameEraText(NameEra era) { return kEras[static_cast<int>(era)]; }

} // namespace vuvu
