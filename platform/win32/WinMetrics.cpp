// Only the API here: the framework's GetSystemMetrics of the same name is declared elsewhere.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "WinMetrics.h"

int Win32SystemMetric(int index) { return GetSystemMetrics(index); }
