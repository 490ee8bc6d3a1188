#pragma once
// A dialog built from a template. Control notifications reach the message map's handlers,
// except while UpdateData runs: those are dropped.
#include <map>
#include <memory>
#include <vector>

#include "CDataExchange.h"
#include "CWnd.h"
#include "Resources.h"

// The backend's window of one dialog; each backend defines it.
class DialogWindow;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window, runs OnInitDialog and shows it; then runs until EndDialog.
    int DoModal();
    // The same without waiting: the window stays open until EndDialog or destruction.
    BOOL Create();
    void EndDialog(int result);
    int GetResult() const { return m_nResult; }
    BOOL IsOpen() const;

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    CWnd* GetDlgItem(int id) const;

    // What the backend's window reports to the dialog (CDialog.cpp, shared by every backend): a
    // command of a control or of a key, a paint, a control about to be drawn.
    void DispatchCommand(int id, UINT code);
    void DispatchPaint();
    COLORREF DispatchCtlColor(CWnd* control, UINT ctlColor);
    HCURSOR DispatchQueryDragIcon(); // nullptr when the map has no WM_QUERYDRAGICON entry
    // The standard help command reached this dialog: the click of its template's help button.
    void DispatchHelp();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void OnPaint();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT ctlColor);

    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

private:
    void CreateWindowFromTemplate();

    const DialogTemplate* m_pTemplate;
    CWnd* m_pParent;
    std::unique_ptr<DialogWindow> m_pWindow;
    std::map<int, std::unique_ptr<CWnd>> m_controls;
    std::vector<std::unique_ptr<CWnd>> m_unnamedControls;
    bool m_bExchanging = false;
    int m_nResult = 0;
};
