#pragma once
// The text that 帮助 puts into the result box.
#include "NamingForm.h"
#include "NamingView.h"

namespace vuvu {

extern const char g_szHelpText[];

// Replaces the result with the help text and writes the form back; the form is not read first.
void OnShowHelp(NamingForm& form, NamingView& view);

} // namespace vuvu
