/*
 * The Win32 side of CWnd: every method works on m_hWnd and does nothing, or gives FALSE, zero or
 * an empty text, while no window is attached. Text crosses to the system through GbkToUtf16 and
 * comes back through Utf16ToGbk. SendMessage swaps the framework's CFont or CDC in wParam for the
 * system handle behind it, so SetFont and callers that pass framework objects reach the window
 * with real handles.
 */
#include "CWnd.h"

#include <string>

#include "GbkText.h"
#include "Win32DC.h"

namespace {

bool IsEditControl(HWND window)
{
    wchar_t name[16] = {};
    // The name is cut at 15 characters and compared without regard to case, so "EDIT" and "edit"
    // count as edit controls.
    GetClassNameW(window, name, 16);
    return lstrcmpiW(name, L"Edit") == 0;
}

std::u16string TextOf(HWND window)
{
    int length = GetWindowTextLengthW(window);
    // One more unit than the length leaves room for the terminating NUL; a length of 0 still gives
    // a one-unit buffer.
    std::u16string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, u'\0');
    int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    // The text is trimmed to what was actually copied, which drops the NUL and copes with a text
    // that shrank after its length was asked.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsIconic() const { return m_hWnd && ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(CRect* rect) const
{
    RECT r{};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &r);
    *rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CWnd::SetWindowText(const char* text)
{
    if (!m_hWnd)
        return;
    // A null text is set as the empty text.
    std::u16string wide = GbkToUtf16(text ? text : "");
    // A control given the text it already shows is left alone: no scroll, no caret move.
    if (TextOf(m_hWnd) == wide)
        return;
    SetWindowTextW(m_hWnd, reinterpret_cast<const wchar_t*>(wide.c_str()));
    if (IsEditControl(m_hWnd)) {
        // A new text shows from its start.
        ::SendMessageW(m_hWnd, EM_SETSEL, 0, 0);
        ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
    }
}

void CWnd::GetWindowText(CString& text) const { text = m_hWnd ? CString(Utf16ToGbk(TextOf(m_hWnd))) : CString(); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_hWnd)
        return 0;
    switch (message) {
    case WM_SETFONT:
        // The framework passes its CFont; the window wants the system's font.
        wParam = reinterpret_cast<WPARAM>(Win32FontHandle(reinterpret_cast<const CFont*>(wParam)));
        // A CFont whose CreateFont has not succeeded has no HFONT: nothing is sent and the result
        // is 0.
        if (!wParam)
            return 0;
        break;
    case WM_ICONERASEBKGND:
        // The framework passes its CDC's GetSafeHdc; the window wants the system's.
        wParam = reinterpret_cast<WPARAM>(Win32DcHandle(reinterpret_cast<const void*>(wParam)));
        break;
    default: break;
    }
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

// The CFont pointer rides in wParam only until SendMessage turns it into the HFONT.
void CWnd::SetFont(CFont* font, BOOL redraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}
