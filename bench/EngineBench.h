#pragma once
// naming-bench's targets of the form's handlers, as the window's keystrokes and 查询 reach them:
// no window system involved, so every build of naming-bench has them.
#include <string>

#include "BenchRun.h"
#include "ReferenceList.h"
#include "resource.h"

namespace vuvu {

struct LongestList {
    ReferenceList list;
    std::size_t length;
};

// The list with the most text that any name with a missing character produces; found once, on
// the first call, which prints it.
const LongestList& TheLongestList();

// The first dictionary character of stroke group n.
std::string CharacterWithStrokes(int n);

// Types the name of a list into a dialog, as a user would before pressing 查询; `doubleName`
// tells how 复名 must be.
template <typename TypeText> void PrepareList(const ReferenceList& list, TypeText&& type, bool& doubleName)
{
    doubleName = list.kind != 0;
    type(IDC_SURNAME, CharacterWithStrokes(list.surname));
    type(IDC_GIVEN1, list.kind == 3 ? CharacterWithStrokes(list.given1) : std::string());
    type(IDC_GIVEN2, list.kind == 2 ? CharacterWithStrokes(list.given2) : std::string());
}

// Keystrokes against one memchr over the dictionary, the longest list against its literal
// writing, the double-name analysis and the failing length check.
BenchGroup EngineTargets();

} // namespace vuvu
