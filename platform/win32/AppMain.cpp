// The entry of the window program (the GUI subsystem: no console).
#include "CWinApp.h"

#include "WindowsApi.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return AfxWinMain(__argc, __argv); }
