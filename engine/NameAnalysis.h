#pragma once
// The five-grid report of a complete name: header with common-character marks, the grid
// lines with luck classes and fortune tags, the 劫数 verdict.
#include "NamingForm.h"
#include "ReportText.h"

void WriteSingleNameAnalysis(const NamingForm& form, ReportText& report);
void WriteDoubleNameAnalysis(const NamingForm& form, ReportText& report);
