#include "NamingDialogView.h"

bool NamingDialogView::IsChecked(int controlId) const
{
    CWnd* control = m_dialog.GetDlgItem(controlId);
    return control && control->SendMessage(BM_GETCHECK) != 0;
}

void NamingDialogView::EnableControl(int controlId, bool enable)
{
    if (CWnd* control = m_dialog.GetDlgItem(controlId))
        control->EnableWindow(enable ? TRUE : FALSE);
}
