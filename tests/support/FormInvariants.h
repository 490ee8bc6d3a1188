#pragma once
// What must hold of the in-memory dialog after every handler, and a decoder that turns bytes
// into user actions: shared by the fuzzers and the stress test.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MemoryDialog.h"

namespace vuvu {

// Empty when the states hold: each character field empty (count 0, or 31 left by a candidate
// list), one dictionary character with its count and description, or over two bytes kept with
// count 0 and "长度异常"; the controls show the form; the second field is enabled exactly
// when 复名 is ticked. Otherwise what is wrong.
std::string CheckFormInvariants(const MemoryDialog& dialog);

// What a query reads of the form (the three texts and counts, 复名), as a number: queries of
// forms with the same key must give the same text.
std::uint64_t QueryInputKey(const NamingForm& form);

// Checks the result of a query, of a form whose key was `key` before it, against what every
// earlier query of that key gave in this process, whatever dialog and history it had; then
// the invariants. Empty when all hold. Results are kept as hashes, so this costs no second query.
// `compared`, when given, says whether an earlier result of that key was there to compare with.
std::string CheckQueryResult(std::uint64_t key, const MemoryDialog& dialog, bool* compared = nullptr);

// Presses 查询 and checks its result so. Empty when it holds.
std::string QueryAndCheck(MemoryDialog& dialog);

// Runs the actions that `data` encodes, checking the invariants after each; stops at the first
// failure and returns it. `actions`, when given, counts the actions run.
std::string RunActions(MemoryDialog& dialog, const std::uint8_t* data, std::size_t size, long* actions = nullptr);

} // namespace vuvu
