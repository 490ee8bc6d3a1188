/*
 * Reads the double-name box and enables the second given-name field through the dialog's controls,
 * treating a missing control as unticked or leaving it alone.
 */
#include "NamingDialogView.h"

#include "resource.h"

namespace vuvu {

bool NamingDialogView::IsDoubleNameTicked() const
{
    CWnd* box = m_dialog.GetDlgItem(IDC_DOUBLE_NAME);
    return box && box->SendMessage(BM_GETCHECK) != 0;
}

void NamingDialogView::EnableGiven2(bool enable)
{
    if (CWnd* field = m_dialog.GetDlgItem(IDC_GIVEN2))
        field->EnableWindow(enable ? TRUE : FALSE);
}

} // namespace vuvu
