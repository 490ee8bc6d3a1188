/*
 * Copies text between a dialog member and its control, in the direction the exchange's flag sets.
 */
#include "CDataExchange.h"

#include "CDialog.h"

void DDX_Text(CDataExchange* pDX, int controlId, CString& value)
{
    CWnd* control = pDX->m_pDlgWnd->GetDlgItem(controlId);
    // An id with no control is skipped in both directions.
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate) {
        control->GetWindowText(value);
        return;
    }
    if (value.Bytes().size() < kDdxCompareLimit) {
        CString current;
        control->GetWindowText(current);
        if (current == value)
            return;
    }
    control->SetWindowText(value);
}
