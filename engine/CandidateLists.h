#pragma once
// The candidate lists of a name with a missing given character: every stroke count from 1 to
// 30 whose grids are usable numbers, with the luck classes, the caution mark for a girl's name
// and every dictionary character of that count. The trial count is held in the missing
// character's own stroke count member, which is left at 31.
#include "NamingForm.h"
#include "ReportText.h"

namespace vuvu {

void WriteSingleNameCandidates(NamingForm& form, ReportText& report);
void WriteSurnameOnlyCandidates(NamingForm& form, ReportText& report);
void WriteFirstCharacterCandidates(NamingForm& form, ReportText& report);
void WriteSecondCharacterCandidates(NamingForm& form, ReportText& report);

enum class CandidateListKind { SingleName, SurnameOnly, FirstCharacter, SecondCharacter };

// Whether `list` offers the missing character's count: every grid it filters is a usable number.
// The counts are those of the name as the list would try it, the missing one being the trial
// count (given1 for the first three lists, given2 for the second-character list; a count that
// a list does not read is ignored).
bool CandidateListAccepts(CandidateListKind list, int surname, int given1, int given2);

} // namespace vuvu
