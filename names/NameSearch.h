#pragma once
// Every full name for one surname that passes (NameJudge), among chosen characters, in the order
// of NameOrder: more 大吉 grids first, then by how well the chosen characters suit a name.
//
// A grid depends on stroke counts only, so names are judged once per pair of counts and each
// passing pair stands for every pair of characters with those counts.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "PoetryLines.h"
#include "StandardCharacters.h"
#include "ToneReadings.h"

namespace vuvu {

enum class EndTone { Any, Level, Oblique };

// A rule on whole names that the search asks of each name it would list, before a limit counts
// it: a name it does not keep is left out as if it failed its grids.
class NameFilter {
public:
    virtual ~NameFilter() = default;
    // given2 is nullptr for a single name.
    virtual bool Keeps(const DictionaryEntry& given1, const DictionaryEntry* given2) const = 0;
};

struct NameQuery {
    const DictionaryEntry* surname = nullptr;
    const DictionaryEntry* surname2 = nullptr; // the second character of a compound surname
    bool doubleName = true;
    // At most one of the two given characters of a double name may be fixed; it is not filtered.
    const DictionaryEntry* first = nullptr;
    const DictionaryEntry* second = nullptr;
    bool commonOnly = true; // choose among the common characters (Common()), else all
    // Choose only characters of the national list of standard characters, which a registry enters.
    bool standardOnly = true;
    const StandardCharacters* standard = nullptr; // that list; null: the built-in one
    std::vector<std::string_view> elements;       // a chosen character has one of these; empty: any
    std::vector<std::string_view> excluded;       // never chosen
    bool girl = false;                            // no grid of the name carries 女性寡运
    // A name for a boy or a girl: no chosen character is one of the other's, and those that lean
    // this way come first. Either: no name holds a boy's and a girl's character together (a fixed
    // character's lean counts too), and no such order.
    NameGender gender = NameGender::Either;
    // Also choose the characters that no one names a child with (Unfit), and the surname's own.
    bool allWords = false;
    // The sound and 三才 filters judge the whole name, fixed characters included.
    bool variedTones = false;       // not 同调
    EndTone endTone = EndTone::Any; // the last character's tone is 平 or 仄
    bool sancai = false;            // neither relation of the 三才 is a 克
    const ToneReadings* tones = &ToneReadings::BuiltIn();
    const NameFilter* filter = nullptr; // none: every name that passes
    std::size_t limit = 100;            // 0: every name
};

struct FoundName {
    const DictionaryEntry* given1;
    const DictionaryEntry* given2; // nullptr for a single name
};

std::vector<FoundName> FindNames(const CharacterIndex& index, const NameQuery& query);

// The same names in the same order, each given to `visit` as it is found: the search holds the
// keys of one level of 大吉 grids at a time, not the whole list.
void ForEachName(const CharacterIndex& index, const NameQuery& query,
                 const std::function<void(const FoundName&)>& visit);

// A name drawn from the lines of the classics, with where it comes from.
struct SourcedName {
    FoundName name;
    std::size_t line;      // the first line that gives it, by its place among the lines searched
    std::size_t lineCount; // how many of the lines give it
};

// The names that FindNames would list, in its order, among those that `lines` give: a
// two-character given name is two characters of one line in the line's order (not necessarily
// next to each other; one character twice where it stands twice), a one-character name any
// character of a line. A fixed character must stand in the line too.
std::vector<SourcedName> FindSourcedNames(const CharacterIndex& index, const NameQuery& query,
                                          const std::vector<PoemLine>& lines);

// Where a sourced name's given characters stand in `line` (GBK, two bytes a character), by
// character place: the first `given1`, then the first `given2` after it (none for a single name).
// Empty when the line does not give the name.
std::vector<std::size_t> SourcePlaces(std::string_view line, const DictionaryEntry& given1,
                                      const DictionaryEntry* given2);

} // namespace vuvu
