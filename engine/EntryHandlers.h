#pragma once
// Validation of the three character fields while they are typed, and the 复名 box. Each
// change handler reads the form, checks its own field and writes the form back on every path.
#include "CharacterFields.h"
#include "NamingForm.h"
#include "NamingView.h"

namespace vuvu {

// The change handler of one field of the table; the three below are it for each field.
void OnChangeField(NamingForm& form, NamingView& view, const CharacterField& field);
void OnChangeSurname(NamingForm& form, NamingView& view);
void OnChangeGiven1(NamingForm& form, NamingView& view);
void OnChangeGiven2(NamingForm& form, NamingView& view);
void OnDoubleName(NamingForm& form, NamingView& view);

} // namespace vuvu
