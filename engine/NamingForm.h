#pragma once
// The whole state of the tool between two user actions. The dialog's controls are its view.
#include "CString.h"

namespace vuvu {

struct NamingForm {
    NamingForm();

    bool m_bDoubleName; // mirrors the 复名 box; set by the window's initialisation and its click
    CString m_strSurname;
    CString m_strGiven1;
    CString m_strGiven2;
    CString m_strResult;
    CString m_strSurnameInfo;
    CString m_strGiven1Info;
    CString m_strGiven2Info;
    int m_nSurnameStrokes; // 0 while the field holds no accepted character
    int m_nGiven1Strokes;
    int m_nGiven2Strokes;
};

} // namespace vuvu
