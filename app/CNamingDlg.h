/*
 * Declares the dialog that keeps the naming state in m_form and passes it, with m_view, to the
 * shared handlers. Form gives read-only access to that state.
 */
#pragma once
// The window of the tool: the naming form and its controls.
#include "CDialog.h"
#include "NamingDialogView.h"
#include "NamingForm.h"

class CNamingDlg : public CDialog {
public:
    explicit CNamingDlg(CWnd* parent = nullptr);
    ~CNamingDlg() override = default;

    const vuvu::NamingForm& Form() const { return m_form; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT ctlColor);
    void OnChangeSurname();
    void OnChangeGiven1();
    void OnChangeGiven2();
    void OnDoubleName();
    void OnQuery();
    void OnShowHelp();

    DECLARE_MESSAGE_MAP()

private:
    vuvu::NamingForm m_form;
    HICON m_hIcon;
    // Bound to this dialog in the constructor and holds a reference to it, so it must not outlive
    // the dialog.
    vuvu::NamingDialogView m_view;
};
