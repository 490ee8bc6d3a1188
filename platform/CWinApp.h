#pragma once
// The application object: one global instance, whose InitInstance the framework calls once
// after its own start-up. When it returns FALSE the program ends.
#include "CCmdTarget.h"
#include "WinTypes.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    CWinApp();
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    HICON LoadIcon(UINT id) const;
    // The handler of the standard help command (ID_HELP), for an application's map. There is no
    // help file: the main window, a dialog, shows its own help (CDialog::DispatchHelp).
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// The start-up steps of the framework's look; the Qt backend needs neither (its widgets host no
// embedded controls and draw their own look), so both only succeed there.
BOOL AfxEnableControlContainer();
BOOL Enable3dControlsStatic();

// Maps the Windows fonts the program names (宋体, Arial) to the fonts of this system.
void AfxInstallFontSubstitutes();

// The framework's entry: sets up the window system, runs InitInstance, ends the program.
int AfxWinMain(int argc, char** argv);
