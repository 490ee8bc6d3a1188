#pragma once
// The compound surnames (复姓) of the 百家姓: a name whose first two characters are one of them
// has a surname of two characters, and its grids are counted over both.
#include <string_view>

namespace vuvu {

// Every compound surname, four GBK bytes each, in the order of the 百家姓.
extern const char* const g_CompoundSurnames[];
extern const int g_nCompoundSurnameCount;

// True when `surname` (GBK) is exactly one of them.
bool IsCompoundSurname(std::string_view surname);

} // namespace vuvu
