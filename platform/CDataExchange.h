#pragma once
// The exchange between a dialog's data members and its controls.
#include <cstddef>

#include "CString.h"
#include "WinTypes.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate; // TRUE: controls into members; FALSE: members into controls
};

// Writing a member into its control: a control whose text already equals the member is left as it
// is when the text is shorter than this many bytes, so that its caret and selection stay; a longer
// text is always replaced. The in-memory dialog follows the same rule.
constexpr std::size_t kDdxCompareLimit = 256;

void DDX_Text(CDataExchange* pDX, int controlId, CString& value);
