#pragma once
// The candidate list written the literal way, for comparison: every append formats the whole
// report again with sprintf("%s...", report, ...) into a second buffer.
#include <cstddef>

namespace vuvu {

struct ReferenceList {
    // 0: single name, 1: surname only, 2: first character, 3: second character.
    int kind;
    int surname, given1, given2;
};

// Writes the list into `report` (153,600 bytes) using `scratch` of the same size; returns its length.
std::size_t WriteReferenceList(const ReferenceList& list, char* report, char* scratch);

} // namespace vuvu
