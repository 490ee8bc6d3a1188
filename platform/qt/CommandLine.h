#pragma once
// The program's own options, read before the window system starts, so that --help and --version
// answer without a display.
#include <optional>

// The exit status when the command line asks for no window (help, version, a bad option), or
// nullopt to go on and open it. Qt's own options are left in place for QApplication.
std::optional<int> HandleCommandLine(int argc, char** argv);
