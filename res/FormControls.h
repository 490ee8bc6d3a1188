#pragma once
// The controls that show the texts of the form, in the order of the dialog's data exchange.
// The two controls of a character field are the ones that show its text and its description.
#include "CharacterFields.h"
#include "NamingForm.h"
#include "resource.h"

namespace vuvu {

struct FormControl {
    int id;
    CString NamingForm::*text;
};

inline constexpr FormControl kFormControls[] = {
    {IDC_SURNAME, &NamingForm::m_strSurname},
    {IDC_GIVEN1, &NamingForm::m_strGiven1},
    {IDC_GIVEN2, &NamingForm::m_strGiven2},
    {IDC_RESULT, &NamingForm::m_strResult},
    {IDC_SURNAME_INFO, &NamingForm::m_strSurnameInfo},
    {IDC_GIVEN1_INFO, &NamingForm::m_strGiven1Info},
    {IDC_GIVEN2_INFO, &NamingForm::m_strGiven2Info},
};

// The control that shows a text of the form.
constexpr int ControlOf(CString NamingForm::*text)
{
    for (const FormControl& control : kFormControls)
        if (control.text == text)
            return control.id;
    return IDC_STATIC;
}

inline int TextControlOf(const CharacterField& field) { return ControlOf(field.text); }
inline int InfoControlOf(const CharacterField& field) { return ControlOf(field.info); }

} // namespace vuvu
