#pragma once
// The system's GetSystemMetrics, for the files that see the framework's declaration of it.
int Win32SystemMetric(int index);
