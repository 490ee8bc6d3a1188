#include "CNamingApp.h"

#include "CNamingDlg.h"

BEGIN_MESSAGE_MAP(CNamingApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CNamingApp::CNamingApp() = default;

BOOL CNamingApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    {
        CNamingDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
    }
    // The dialog has closed: end the program rather than start the message loop.
    return FALSE;
}
