#pragma once
// A window: the dialog itself or one of its controls.
#include "CCmdTarget.h"
#include "CString.h"
#include "Gdi.h"
#include "WinTypes.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    int GetDlgCtrlID() const { return m_nID; }

    BOOL EnableWindow(BOOL enable = TRUE); // returns TRUE when it was disabled before
    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;

    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;

    // BM_GETCHECK, BM_SETCHECK, WM_SETFONT, WM_SETICON and WM_ICONERASEBKGND; any other message
    // is ignored and gives 0.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    HICON SetIcon(HICON icon, BOOL bigIcon);

protected:
    friend class CDialog;
    HWND m_hWnd = nullptr;
    int m_nID = 0;
};
