#include "CWnd.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "FontImpl.h"
#include "QtText.h"

namespace {
QWidget* WidgetOf(HWND hwnd) { return reinterpret_cast<QWidget*>(hwnd); }
} // namespace

BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* w = WidgetOf(m_hWnd);
    if (!w)
        return FALSE;
    BOOL wasDisabled = !w->isEnabled();
    w->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsIconic() const { return m_hWnd && WidgetOf(m_hWnd)->isMinimized(); }

void CWnd::GetClientRect(CRect* rect) const
{
    QWidget* w = WidgetOf(m_hWnd);
    *rect = w ? CRect{0, 0, w->width(), w->height()} : CRect{};
}

// A control given the text it already holds is left as the reader left it: its scroll, caret and
// selection stay, and no change is reported. A new text is shown from its start, caret at 0, so
// that a description longer than its box shows the character it describes.
void CWnd::SetWindowText(const char* text)
{
    QWidget* w = WidgetOf(m_hWnd);
    QString s = QStringFromGbk(text ? text : "");
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->text() == s)
            return;
        edit->setText(s);
        edit->setCursorPosition(0);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(w)) {
        s.remove(QLatin1Char('\r'));
        if (area->toPlainText() == s)
            return;
        area->setPlainText(s);
        area->moveCursor(QTextCursor::Start);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(s);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(s);
    } else if (w) {
        w->setWindowTitle(s);
    }
}

void CWnd::GetWindowText(CString& text) const
{
    QWidget* w = WidgetOf(m_hWnd);
    QString s;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        s = edit->text();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(w))
        s = area->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else if (auto* label = qobject_cast<QLabel*>(w))
        s = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        s = button->text();
    else if (w)
        s = w->windowTitle();
    text = CString(GbkFromQString(s));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* w = WidgetOf(m_hWnd);
    if (!w)
        return 0;
    switch (message) {
    case BM_GETCHECK:
        if (auto* box = qobject_cast<QCheckBox*>(w))
            return box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        return 0;
    case BM_SETCHECK:
        // Setting the state raises no click.
        if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(wParam == static_cast<WPARAM>(BST_CHECKED));
        return 0;
    case WM_SETFONT:
        if (auto* font = reinterpret_cast<CFont*>(wParam); font && font->IsCreated()) {
            w->setFont(font->GetImpl()->font);
            if (lParam)
                w->update();
        }
        return 0;
    case WM_SETICON:
        if (auto* icon = reinterpret_cast<QIcon*>(lParam))
            w->setWindowIcon(*icon);
        return 0;
    default:
        // WM_ICONERASEBKGND: Qt has painted the dialog's background before its paint handler runs.
        return 0;
    }
}

void CWnd::SetFont(CFont* font, BOOL redraw) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon)
{
    SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    return icon;
}
