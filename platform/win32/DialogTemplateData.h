#pragma once
// A dialog template of res/ in the binary form Windows reads, DLGTEMPLATEEX, so that the dialog
// manager itself creates the controls and converts the dialog units with the template's font.
#include <vector>

#include "Resources.h"

// The words of the template, DWORD-aligned where the format wants it; the caller passes
// data() to DialogBoxIndirectParamW or CreateDialogIndirectParamW.
std::vector<unsigned short> BuildDialogTemplate(const DialogTemplate& dialogTemplate);
