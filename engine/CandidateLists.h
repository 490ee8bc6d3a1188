#pragma once
// The candidate lists of a name with a missing given character: every stroke count from 1 to
// 30 whose grids are usable numbers, with the luck classes, the caution mark for a girl's name
// and every dictionary character of that count. The trial count is held in the missing
// character's own stroke count member, which is left at 31.
#include "NamingForm.h"
#include "ReportText.h"

void WriteSingleNameCandidates(NamingForm& form, ReportText& report);
void WriteSurnameOnlyCandidates(NamingForm& form, ReportText& report);
void WriteFirstCharacterCandidates(NamingForm& form, ReportText& report);
void WriteSecondCharacterCandidates(NamingForm& form, ReportText& report);
