// The window of a CDialog over Qt: built from its template, modal or not.
#include "CDialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include "DialogWindow.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pTemplate(FindDialogTemplate(templateId)), m_pParent(parent) {}

CDialog::~CDialog()
{
    m_controls.clear();
    m_unnamedControls.clear();
    m_pWindow.reset();
}

void CDialog::CreateWindowFromTemplate()
{
    QWidget* parent = m_pParent ? reinterpret_cast<QWidget*>(m_pParent->GetSafeHwnd()) : nullptr;
    m_pWindow = std::make_unique<DialogWindow>(*this, *m_pTemplate, parent);
    m_hWnd = reinterpret_cast<HWND>(static_cast<QWidget*>(m_pWindow.get()));
    m_pWindow->BindControl(m_pWindow.get(), this);
    for (std::size_t i = 0; i < m_pTemplate->controlCount; ++i) {
        int id = m_pTemplate->controls[i].id;
        auto control = std::make_unique<CWnd>();
        control->m_hWnd = reinterpret_cast<HWND>(m_pWindow->ControlAt(i));
        control->m_nID = id;
        m_pWindow->BindControl(m_pWindow->ControlAt(i), control.get());
        if (id == -1)
            m_unnamedControls.push_back(std::move(control)); // no code asks for these by id
        else
            m_controls[id] = std::move(control);
    }
}

BOOL CDialog::Create()
{
    if (!m_pTemplate || m_pWindow)
        return FALSE;
    m_nResult = 0;
    CreateWindowFromTemplate();
    m_pWindow->ensurePolished();
    m_pWindow->CenterOnScreen(); // a template at 0, 0 asks to be centred
    BOOL focusDefault = OnInitDialog();
    m_pWindow->show();
    if (focusDefault) {
        for (std::size_t i = 0; i < m_pTemplate->controlCount; ++i) {
            QWidget* w = m_pWindow->Control(m_pTemplate->controls[i].id);
            if (w && w->focusPolicy() != Qt::NoFocus && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    return TRUE;
}

int CDialog::DoModal()
{
    if (!Create())
        return -1;
    m_pWindow->setWindowModality(Qt::ApplicationModal);
    if (m_pWindow->isVisible())
        m_pWindow->exec();
    return m_nResult;
}

void CDialog::EndDialog(int result)
{
    m_nResult = result;
    if (m_pWindow)
        m_pWindow->done(result);
}

BOOL CDialog::IsOpen() const { return m_pWindow && m_pWindow->isVisible(); }

// Qt has painted the dialog before its paint handler runs: nothing is left to do.
void CDialog::OnPaint() {}

HBRUSH CDialog::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    // The system's colours: the background stays the window's own, the text its default.
    QColor text = QApplication::palette().color(QPalette::WindowText);
    pDC->SetTextColor(RGB(text.red(), text.green(), text.blue()));
    return nullptr;
}
