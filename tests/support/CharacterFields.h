#pragma once
// The three character fields as the tests walk them: controls and form members. GBK texts.
#include "NamingForm.h"
#include "resource.h"

struct CharacterFieldInfo {
    const char* name;
    int id;
    int infoId;
    CString NamingForm::*text;
    CString NamingForm::*info;
    int NamingForm::*strokes;
    const char* emptyText;  // what the description says while the field is empty
};

inline const CharacterFieldInfo kCharacterFields[] = {
    {"surname", IDC_SURNAME, IDC_SURNAME_INFO, &NamingForm::m_strSurname, &NamingForm::m_strSurnameInfo,
     &NamingForm::m_nSurnameStrokes, "不可为空"},
    {"given1", IDC_GIVEN1, IDC_GIVEN1_INFO, &NamingForm::m_strGiven1, &NamingForm::m_strGiven1Info,
     &NamingForm::m_nGiven1Strokes, "未取"},
    {"given2", IDC_GIVEN2, IDC_GIVEN2_INFO, &NamingForm::m_strGiven2, &NamingForm::m_strGiven2Info,
     &NamingForm::m_nGiven2Strokes, "未取"},
};
