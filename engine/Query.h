#pragma once
// The 查询 command: checks the fields, chooses one of the six modes by which fields are filled
// and whether 复名 is ticked, and shows the mode's report in the result box.
#include "NamingForm.h"
#include "NamingView.h"

namespace vuvu {

enum class QueryMode {
    SingleNameAnalysis,
    DoubleNameAnalysis,
    SingleNameCandidates,
    SurnameOnlyCandidates,
    FirstCharacterCandidates,
    SecondCharacterCandidates,
};

// The mode for a form that has passed the length and surname checks.
QueryMode ChooseQueryMode(const NamingForm& form);

void OnQuery(NamingForm& form, NamingView& view);

} // namespace vuvu
