// The half of CWinApp that every backend shares: the one application object and its defaults.
#include "CWinApp.h"

#include "CDialog.h"

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp() { g_pApp = this; }

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

void CWinApp::OnHelp()
{
    if (auto* dialog = dynamic_cast<CDialog*>(m_pMainWnd))
        dialog->DispatchHelp();
}

CWinApp* AfxGetApp() { return g_pApp; }
