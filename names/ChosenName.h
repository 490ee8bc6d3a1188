#pragma once
// One whole name that the chooser shows: its report, as 查询 writes it for that name in the
// 测名 view, its row and its grids drawn. The name is UTF-8: a surname, single or compound, and
// one or two given characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "CountedCharacters.h"
#include "FullName.h"

namespace vuvu {

// The name as judge reads it (ReadFullName); nullopt when it is not a whole name of dictionary
// characters (or of the traditional text's).
std::optional<FullName> WholeName(std::string_view nameUtf8, const CharacterIndex& index);
std::optional<FullName> WholeName(std::string_view nameUtf8, const CountedCharacters& counted);

// The result text (GBK) of 查询 on a form holding the name, whose surname is a single character:
// the form holds no other.
std::string AnalysisReport(const FullName& name);

// The name's row as judge --format json prints it: a JSON array of one object, UTF-8; written as
// `counted` writes rows.
std::string JudgedRow(const FullName& name, const CountedCharacters* counted = nullptr);

// Whether the 测名 form can hold the name and count it so: a single surname, and each character
// the dictionary's, counted as the dictionary counts it.
bool FormHolds(const FullName& name);

// {"row": judge's row, "drawing": its grids (GridDrawingJson), "report": 查询's text, or null
// for a name that the form does not hold (FormHolds), "compound": whether its surname is a
// compound one, "favoured": which given characters carry one of `favouredUtf8`'s elements
// (FavouredCharactersJson; null when it names none)}, or {} when it is not a whole name. Read,
// counted and written as `way` says (the report, too, in traditional characters).
std::string NameDetailsJson(std::string_view nameUtf8, const CharacterIndex& index, CharacterWay way = {},
                            std::string_view favouredUtf8 = {});

// A character (UTF-8) described as the 测名 view describes one, "孙(金)(sun) 10笔", counted as
// `counted` counts it (陳(金)(chen、zhen) 16笔, which that view refuses); empty when it is not one
// character of the dictionary or the traditional text. UTF-8. `formHolds` tells whether the form
// holds the character and counts it so.
std::string DescribedCharacter(std::string_view utf8, const CountedCharacters& counted, bool* formHolds = nullptr);

// The judged row of each line of `namesUtf8` (one name a line) as a JSON array, null for a line
// that is no whole name: what a shortlist needs of many names, without their reports.
std::string NameRowsJson(std::string_view namesUtf8, const CharacterIndex& index);

} // namespace vuvu
