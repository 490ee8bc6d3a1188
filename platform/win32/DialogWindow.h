#pragma once
// The Win32 dialog of a CDialog: its template in binary form and the dialog procedure that
// passes what happens to the window, its controls and its keys to the CDialog. The CDialog
// fills in the handlers, so that the procedure reaches its protected members.
#include <functional>
#include <vector>

#include "WindowsApi.h"

class DialogWindow {
public:
    explicit DialogWindow(std::vector<unsigned short> templateData) : m_template(std::move(templateData)) {}

    const DLGTEMPLATE* Template() const { return reinterpret_cast<const DLGTEMPLATE*>(m_template.data()); }
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::function<BOOL(HWND)> onInitDialog;   // the window exists; TRUE: focus to the first tab stop
    std::function<void(int, UINT)> onCommand; // a command: control id (or IDOK, IDCANCEL, ID_HELP), code
    std::function<bool()> onPaint;            // true when the message map's handler painted
    std::function<HBRUSH(HDC, HWND, UINT)> onCtlColor;
    std::function<HCURSOR()> onQueryDragIcon;
    std::function<void()> onDestroyed;

    bool m_bModal = false;
    // Set by the dialog's default painting: the dialog manager paints the window itself.
    bool m_bDefaultPaint = false;
    // The message of the WM_CTLCOLOR… now being handled, for the default handling of it.
    UINT m_nCtlColorMessage = 0;

private:
    std::vector<unsigned short> m_template;
};
