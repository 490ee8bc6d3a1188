#pragma once
// One whole name that the chooser shows: its report, as 查询 writes it for that name in the
// 测名 view, its row and its grids drawn. The name is UTF-8: a surname, single or compound, and
// one or two given characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "FullName.h"

namespace vuvu {

// The name as judge reads it (ReadFullName); nullopt when it is not a whole name of dictionary
// characters.
std::optional<FullName> WholeName(std::string_view nameUtf8, const CharacterIndex& index);

// The result text (GBK) of 查询 on a form holding the name, whose surname is a single character:
// the form holds no other.
std::string AnalysisReport(const FullName& name);

// The name's row as judge --format json prints it: a JSON array of one object, UTF-8.
std::string JudgedRow(const FullName& name);

// {"row": judge's row, "drawing": its grids (GridDrawingJson), "report": 查询's text, or null
// for a compound surname, which the form does not hold}, or {} when it is not a whole name.
std::string NameDetailsJson(std::string_view nameUtf8, const CharacterIndex& index);

// The judged row of each line of `namesUtf8` (one name a line) as a JSON array, null for a line
// that is no whole name: what a shortlist needs of many names, without their reports.
std::string NameRowsJson(std::string_view namesUtf8, const CharacterIndex& index);

} // namespace vuvu
