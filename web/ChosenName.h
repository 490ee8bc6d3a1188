#pragma once
// One whole name that the chooser shows: its report, as 查询 writes it for that name in the
// 测名 view, and its row. The name is UTF-8: a surname and one or two given characters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"

namespace vuvu {

// The dictionary entries of the name, or nullopt when it is not a single surname and one or two
// given characters, all in the dictionary.
std::optional<std::vector<const DictionaryEntry*>> NameEntries(std::string_view nameUtf8, const CharacterIndex& index);

// The result text (GBK) of 查询 on a form holding the name.
std::string AnalysisReport(const std::vector<const DictionaryEntry*>& name);

// The name's row as judge --format json prints it: a JSON array of one object, UTF-8.
std::string JudgedRow(const std::vector<const DictionaryEntry*>& name);

} // namespace vuvu
