#pragma once
// Every candidate list that a name with a missing character can give, for the tests and the
// bench that go through them all.
#include <string>
#include <vector>

#include "ReferenceList.h"

namespace vuvu {

// Each of the four lists for each surname count from 1 to 30 and, for the first- and
// second-character lists, each count from 1 to 30 of the given character that is there:
// 1,860 lists.
std::vector<ReferenceList> EveryCandidateList();

// The list as the engine's query writes it.
std::string EngineList(const ReferenceList& list);

} // namespace vuvu
