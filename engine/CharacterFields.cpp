/*
 * Holds the table of the three character fields as pointers to members of NamingForm, so any code
 * can reach a field's text, description and stroke count through one row, and finds a row by its
 * word.
 */
#include "CharacterFields.h"

namespace vuvu {

const CharacterField g_CharacterFields[3] = {
    {"surname", &NamingForm::m_strSurname, &NamingForm::m_strSurnameInfo, &NamingForm::m_nSurnameStrokes, "不可为空"},
    {"given1", &NamingForm::m_strGiven1, &NamingForm::m_strGiven1Info, &NamingForm::m_nGiven1Strokes, "未取"},
    {"given2", &NamingForm::m_strGiven2, &NamingForm::m_strGiven2Info, &NamingForm::m_nGiven2Strokes, "未取"},
};

const CharacterField* FindCharacterField(std::string_view name)
{
    // A linear search over the three rows with an exact comparison; any other spelling gives
    // nullptr.
    for (const CharacterField& field : g_CharacterFields)
        if (name == field.name)
            return &field;
    return nullptr;
}

} // namespace vuvu
