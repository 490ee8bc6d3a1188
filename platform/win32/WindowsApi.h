#pragma once
// <windows.h> for the files of this backend, which also implement the platform headers. Those
// headers name the same types and constants as the Windows API and are read first; here the
// API's own declarations are made to agree with them:
// - COLORREF is std::uint32_t in the headers and DWORD (unsigned long) in the API: the API's
//   type gets another name, the two convert implicitly;
// - the headers declare GetSystemMetrics themselves (WinMetrics.h reaches the API's);
// - the A/W macros of the API would rename the framework's members of the same names.
// Every call that passes text uses the W function by its full name.
#include "WinTypes.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#define COLORREF WIN32_COLORREF
#define GetSystemMetrics Win32GetSystemMetricsHidden
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#undef COLORREF
#undef GetSystemMetrics

#undef SetWindowText
#undef GetWindowText
#undef SendMessage
#undef LoadIcon
#undef CreateFont
#undef DrawText
