#pragma once
// The application object: one global instance, whose InitInstance the framework calls once
// after its own start-up. When it returns FALSE the program ends.
#include "CCmdTarget.h"
#include "WinTypes.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    HICON LoadIcon(UINT id) const;
    // The standard help command. There is no help file: the program's help is its own 帮助.
    void OnHelp();
    int HelpRequests() const { return m_nHelpRequests; }

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

private:
    int m_nHelpRequests = 0;
};

CWinApp* AfxGetApp();
// Qt's widgets host no embedded controls and draw their own look: both only succeed.
BOOL AfxEnableControlContainer();
BOOL Enable3dControlsStatic();

// Maps the Windows fonts the program names (宋体, Arial) to the fonts of this system.
void AfxInstallFontSubstitutes();

// The framework's entry: sets up the window system, runs InitInstance, ends the program.
int AfxWinMain(int argc, char** argv);
