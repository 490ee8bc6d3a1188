// The window of a CDialog over Win32: the dialog manager's dialog built from its template.
#include "CDialog.h"

#include "DialogTemplateData.h"
#include "DialogWindow.h"
#include "Win32DC.h"

namespace {

// A dialog whose template puts it at 0, 0 is centred on the work area of its screen.
void CentreOnScreen(HWND window)
{
    // GetWindowRect gives the whole frame, caption and borders included, so the frame itself is
    // what gets centred.
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // When the monitor cannot be queried, the window stays where the template put it.
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    // For example, with a work area from 0 to 1920 and a frame 400 wide: x = 0 + (1920 - 400) / 2
    // = 760.
    int x = work.left + (work.right - work.left - width) / 2;
    int y = work.top + (work.bottom - work.top - height) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// The template may be null; Create and DoModal then refuse to open a window.
CDialog::CDialog(UINT templateId, CWnd* parent) : m_pTemplate(FindDialogTemplate(templateId)), m_pParent(parent) {}

CDialog::~CDialog()
{
    // DestroyWindow runs onDestroyed through WM_NCDESTROY before it returns, and that handler
    // still reads the controls and m_pWindow, so they are cleared only after it.
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    m_controls.clear();
    m_unnamedControls.clear();
    m_pWindow.reset();
}

void CDialog::CreateWindowFromTemplate()
{
    // Each opening builds fresh control objects from the template; an entry with id -1 goes to the
    // unnamed list in template order.
    m_controls.clear();
    m_unnamedControls.clear();
    for (std::size_t i = 0; i < m_pTemplate->controlCount; ++i) {
        auto control = std::make_unique<CWnd>();
        control->m_nID = m_pTemplate->controls[i].id;
        if (control->m_nID == -1)
            m_unnamedControls.push_back(std::move(control)); // no code asks for these by id
        else
            m_controls[control->m_nID] = std::move(control);
    }

    // The handlers capture this, so the CDialog has to outlive its window.
    m_pWindow = std::make_unique<DialogWindow>(BuildDialogTemplate(*m_pTemplate));
    m_pWindow->onInitDialog = [this](HWND window) {
        m_hWnd = window;
        // The dialog manager creates the controls in the template's order, each below the last.
        HWND child = GetWindow(window, GW_CHILD);
        std::size_t unnamed = 0;
        // Template entries and child windows are paired by position; the pairing stops at the end
        // of the template or at the last child, whichever comes first.
        for (std::size_t i = 0; i < m_pTemplate->controlCount && child; ++i, child = GetWindow(child, GW_HWNDNEXT)) {
            int id = m_pTemplate->controls[i].id;
            CWnd* control = id == -1 ? m_unnamedControls.at(unnamed++).get() : m_controls.at(id).get();
            control->m_hWnd = child;
        }
        // The template puts every dialog at 0, 0, and centring happens before OnInitDialog, so a
        // handler can still move the window.
        CentreOnScreen(window);
        // Its result is the WM_INITDIALOG return: TRUE hands the focus to the first tab stop.
        return OnInitDialog();
    };
    m_pWindow->onCommand = [this](int id, UINT code) { DispatchCommand(id, code); };
    m_pWindow->onPaint = [this] {
        // With no WM_PAINT entry in the message map, false leaves all painting to the dialog
        // manager.
        if (!FindMessageEntry(WM_PAINT, 0, 0))
            return false;
        m_pWindow->m_bDefaultPaint = false;
        DispatchPaint();
        // A handler that falls back to CDialog::OnPaint sets the flag, and false is returned so
        // the dialog manager paints after all.
        return !m_pWindow->m_bDefaultPaint;
    };
    m_pWindow->onCtlColor = [this](HDC hdc, HWND window, UINT ctlColor) -> HBRUSH {
        // The window being coloured is matched against the dialog and every control; a window that
        // matches none gets the default brush.
        CWnd* drawn = window == m_hWnd ? this : nullptr;
        for (auto& [id, control] : m_controls)
            if (control->m_hWnd == window)
                drawn = control.get();
        for (auto& control : m_unnamedControls)
            if (control->m_hWnd == window)
                drawn = control.get();
        if (!drawn)
            return nullptr; // not one of ours: the dialog manager's default
        Win32DC dc(hdc);
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_CTLCOLOR, 0, 0);
        // A WM_CTLCOLOR entry with the ctlcolor signature takes precedence over the virtual
        // OnCtlColor.
        if (entry && entry->nSig == AfxSig_ctlcolor)
            return (this->*entry->handler.pfnCtlColor)(&dc, drawn, ctlColor);
        return OnCtlColor(&dc, drawn, ctlColor);
    };
    m_pWindow->onQueryDragIcon = [this] { return DispatchQueryDragIcon(); };
    m_pWindow->onDestroyed = [this] {
        // Clearing the handles makes IsOpen false and EndDialog a no-op, and lets Create or
        // DoModal open the dialog again, since both refuse while m_hWnd is set.
        m_hWnd = nullptr;
        for (auto& [id, control] : m_controls)
            control->m_hWnd = nullptr;
        for (auto& control : m_unnamedControls)
            control->m_hWnd = nullptr;
    };
}

BOOL CDialog::Create()
{
    // Only one window per CDialog at a time.
    if (!m_pTemplate || m_hWnd)
        return FALSE;
    m_nResult = 0;
    CreateWindowFromTemplate();
    HWND parent = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
    // Returns once the modeless window exists; m_hWnd has already been set by the WM_INITDIALOG
    // handler by then.
    HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), m_pWindow->Template(), parent,
                                             &DialogWindow::Procedure, reinterpret_cast<LPARAM>(m_pWindow.get()));
    return window ? TRUE : FALSE;
}

int CDialog::DoModal()
{
    if (!m_pTemplate || m_hWnd)
        return -1;
    m_nResult = 0;
    CreateWindowFromTemplate();
    m_pWindow->m_bModal = true;
    HWND parent = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
    INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), m_pWindow->Template(), parent,
                                             &DialogWindow::Procedure, reinterpret_cast<LPARAM>(m_pWindow.get()));
    // The dialog box's own return reports only failure as -1; otherwise the result is whatever
    // EndDialog stored, so EndDialog(IDOK) yields 1.
    return result == -1 ? -1 : m_nResult;
}

void CDialog::EndDialog(int result)
{
    // The result is stored even when there is no window, so the next Create or DoModal resets it
    // to 0.
    m_nResult = result;
    if (!m_hWnd)
        return;
    // A modal dialog ends through ::EndDialog, which lets DialogBoxIndirectParamW return; a
    // modeless one is destroyed.
    if (m_pWindow && m_pWindow->m_bModal)
        ::EndDialog(m_hWnd, result);
    else
        DestroyWindow(m_hWnd);
}

// A dialog that has a window but is hidden does not count as open.
BOOL CDialog::IsOpen() const { return m_hWnd && IsWindowVisible(m_hWnd); }

// The dialog manager paints the window itself.
void CDialog::OnPaint()
{
    if (m_pWindow)
        m_pWindow->m_bDefaultPaint = true;
}

HBRUSH CDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT ctlColor)
{
    // The system's own choice: its text colour on the DC and its background brush.
    HDC hdc = Win32DcHandle(pDC);
    // This branch applies only during a WM_CTLCOLOR message and only for a DC that Win32DcHandle
    // knows. DefWindowProcW returns the system brush and sets the system text colour on the HDC,
    // and that colour is then copied into the CDC's own record.
    if (hdc && m_hWnd && m_pWindow && m_pWindow->m_nCtlColorMessage) {
        HWND drawn = pWnd ? pWnd->GetSafeHwnd() : nullptr;
        auto brush = reinterpret_cast<HBRUSH>(DefWindowProcW(
            m_hWnd, m_pWindow->m_nCtlColorMessage, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(drawn)));
        pDC->SetTextColor(::GetTextColor(hdc));
        return brush;
    }
    pDC->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    // ctlColor is the message's offset from WM_CTLCOLORMSGBOX, so it equals CTLCOLOR_EDIT exactly
    // for WM_CTLCOLOREDIT; only edit fields get the window background.
    bool field = ctlColor == CTLCOLOR_EDIT;
    return GetSysColorBrush(field ? COLOR_WINDOW : COLOR_BTNFACE);
}
