#pragma once
// What must hold of the in-memory dialog after every handler, and a decoder that turns bytes
// into user actions: shared by the fuzzers and the stress test.
#include <cstddef>
#include <cstdint>
#include <string>

#include "MemoryDialog.h"

// Empty when the states hold: each character field empty (count 0, or 31 left by a candidate
// list), one dictionary character with its count and description, or over two bytes kept with
// count 0 and "长度异常"; the controls show the form; the second field is enabled exactly
// when 复名 is ticked. Otherwise what is wrong.
std::string CheckFormInvariants(const MemoryDialog& dialog);

// Presses 查询 and checks that the result depends only on the form: the same form in another
// dialog gives the same text. Empty when it does.
std::string QueryAndCheck(MemoryDialog& dialog);

// Runs the actions that `data` encodes, checking the invariants after each; stops at the first
// failure and returns it. `actions`, when given, counts the actions run.
std::string RunActions(MemoryDialog& dialog, const std::uint8_t* data, std::size_t size, long* actions = nullptr);
