/*
 * One static procedure serves every dialog. WM_INITDIALOG carries the DialogWindow that Create or
 * DoModal passed as lParam; it is stored in DWLP_USER, looked up for each later message and
 * removed on WM_NCDESTROY. Each handled message goes to the matching handler, and the return value
 * follows the dialog procedure's rule: FALSE leaves the message to the dialog manager.
 */
#include "DialogWindow.h"

namespace {

DialogWindow* OwnerOf(HWND window) { return reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER)); }

} // namespace

INT_PTR CALLBACK DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* owner = reinterpret_cast<DialogWindow*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(owner));
        return owner->onInitDialog(window);
    }
    DialogWindow* owner = OwnerOf(window);
    if (!owner)
        return FALSE; // messages before WM_INITDIALOG: the dialog manager's defaults
    switch (message) {
    // The low word of wParam is the control or command id, the high word the notification code.
    case WM_COMMAND: owner->onCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_HELP:
        // F1, wherever the focus is: the standard help command.
        owner->onCommand(static_cast<int>(ID_HELP), 0);
        return TRUE;
    case WM_PAINT:
        // FALSE: the dialog manager's own painting.
        return owner->onPaint() ? TRUE : FALSE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // The brush is the procedure's own return value for these messages.
        owner->m_nCtlColorMessage = message;
        HBRUSH brush = owner->onCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                         message - WM_CTLCOLORMSGBOX);
        owner->m_nCtlColorMessage = 0;
        return reinterpret_cast<INT_PTR>(brush);
    }
    case WM_QUERYDRAGICON:
        if (HCURSOR cursor = owner->onQueryDragIcon())
            return reinterpret_cast<INT_PTR>(cursor);
        return FALSE;
    case WM_NCDESTROY:
        // Cleared before the handler runs, so no message arriving afterwards reaches a
        // DialogWindow that may already be gone.
        SetWindowLongPtrW(window, DWLP_USER, 0);
        owner->onDestroyed();
        return FALSE;
    default: return FALSE;
    }
}
