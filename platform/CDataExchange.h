#pragma once
// The exchange between a dialog's data members and its controls.
#include "CString.h"
#include "WinTypes.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  // TRUE: controls into members; FALSE: members into controls
};

// A control whose text already equals the member is left as it is when the text is shorter than
// this, so that its caret and selection stay; a longer text is always replaced.
constexpr int kDdxCompareLimit = 256;

void DDX_Text(CDataExchange* pDX, int controlId, CString& value);
