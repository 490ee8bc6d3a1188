// The application object's start-up over Win32 and its icons.
#include "CWinApp.h"

#include <string>

#include "GbkText.h"
#include "WindowsApi.h"

// From the program's own resources (the icon group linked in by windres), at the system's
// standard icon size. The system owns the icon: it is never destroyed.
HICON CWinApp::LoadIcon(UINT id) const { return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)); }

// The dialog template hosts no embedded controls; the controls draw in the system's look, the
// visual styles of common controls 6 where the manifest asks for them.
BOOL AfxEnableControlContainer() { return TRUE; }
BOOL Enable3dControlsStatic() { return TRUE; }

// Windows has 宋体 and Arial itself.
void AfxInstallFontSubstitutes() {}

int AfxWinMain(int, char**)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // Every text of the window passes through the GBK conversion; its message is plain ASCII.
    if (std::string missing = MissingConverter(); !missing.empty()) {
        MessageBoxA(nullptr, MissingConverterMessage(missing).c_str(), "vuvuvive", MB_OK | MB_ICONERROR);
        return 1;
    }
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    if (!app->InitInstance())
        return app->ExitInstance();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    app->ExitInstance();
    return static_cast<int>(message.wParam);
}
