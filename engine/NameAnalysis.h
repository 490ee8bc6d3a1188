#pragma once
// The five-grid report of a complete name: header with common-character marks, the grid
// lines with luck classes and fortune tags, the 劫数 verdict.
#include <string>

#include "GridNumbers.h"
#include "NamingForm.h"
#include "ReportText.h"

namespace vuvu {

void WriteSingleNameAnalysis(const NamingForm& form, ReportText& report);
void WriteDoubleNameAnalysis(const NamingForm& form, ReportText& report);

// The tags that a report's line of `grid` shows for the number n: every shown tag on the lines
// of 天格, 人格 and 地格; on those of 总格 and 外格 the tag 女性寡运 alone.
std::string ReportTagsOf(Grid grid, int n);

} // namespace vuvu
