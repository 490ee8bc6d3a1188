#pragma once
// The three character fields: what each is called, its members of the form and what its
// description says while it is empty. Every part of the program walks this one table.
#include <string_view>

#include "NamingForm.h"

namespace vuvu {

struct CharacterField {
    const char* name; // naming-cli's word for the field, also used in messages about it
    CString NamingForm::*text;
    CString NamingForm::*info;
    int NamingForm::*strokes;
    const char* emptyText; // GBK
};

// The surname, the first and the second given character, in this order.
extern const CharacterField g_CharacterFields[3];

inline const CharacterField& SurnameField() { return g_CharacterFields[0]; }
inline const CharacterField& Given1Field() { return g_CharacterFields[1]; }
inline const CharacterField& Given2Field() { return g_CharacterFields[2]; }

// The field of that name; nullptr for any other word.
const CharacterField* FindCharacterField(std::string_view name);

} // namespace vuvu
