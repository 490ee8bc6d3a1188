// The half of CDialog that every backend shares: the exchange with its lock-out, the controls by
// id and the dispatch of what the window reports through the message maps. The window itself,
// its default painting and its default colours are the backend's (qt/ or win32/CDialog.cpp).
#include "CDialog.h"

#include "CWinApp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    bool wasExchanging = m_bExchanging;
    m_bExchanging = true;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    m_bExchanging = wasExchanging;
    return TRUE;
}

CWnd* CDialog::GetDlgItem(int id) const
{
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}

void CDialog::DispatchCommand(int id, UINT code)
{
    bool fromControl = GetDlgItem(id) != nullptr;
    if (fromControl && m_bExchanging)
        return; // raised by the exchange itself: dropped, not delivered later
    if (OnCmdMsg(static_cast<UINT>(id), code))
        return;
    if (CWinApp* app = AfxGetApp(); app && !fromControl)
        app->OnCmdMsg(static_cast<UINT>(id), code);
}

void CDialog::DispatchPaint()
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_PAINT, 0, 0);
    if (entry && entry->nSig == AfxSig_vv)
        (this->*entry->handler.pfn)();
}

COLORREF CDialog::DispatchCtlColor(CWnd* control, UINT ctlColor)
{
    CDC dc;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_CTLCOLOR, 0, 0);
    if (entry && entry->nSig == AfxSig_ctlcolor) {
        (this->*entry->handler.pfnCtlColor)(&dc, control, ctlColor);
    } else {
        OnCtlColor(&dc, control, ctlColor);
    }
    return dc.GetTextColor();
}

HCURSOR CDialog::DispatchQueryDragIcon()
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_QUERYDRAGICON, 0, 0);
    if (!entry || entry->nSig != AfxSig_hv)
        return nullptr;
    return (this->*entry->handler.pfnQueryIcon)();
}

void CDialog::DispatchHelp()
{
    int id = m_pTemplate ? m_pTemplate->helpButtonId : 0;
    if (id && GetDlgItem(id))
        DispatchCommand(id, BN_CLICKED);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
