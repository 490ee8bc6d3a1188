// The entry of a console program on Windows. Its arguments are read in UTF-16, as the system
// holds them, and passed on in UTF-8, so that Chinese arguments survive whatever the ANSI code
// page; the standard streams are binary, so the program writes and reads exactly the bytes it
// does on Linux, and the console shows UTF-8 while the program runs.
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>

#include "Utf8Text.h"

// The program's own main, compiled under this name for Windows.
int ConsoleProgramMain(int argc, char** argv);

namespace {

class Utf8Console {
public:
    Utf8Console() : m_previous(GetConsoleOutputCP())
    {
        if (m_previous != 0)
            SetConsoleOutputCP(CP_UTF8);
    }
    ~Utf8Console()
    {
        if (m_previous != 0)
            SetConsoleOutputCP(m_previous);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT m_previous;
};

} // namespace

int main()
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 0; wide && i < count; ++i)
        args.push_back(Utf16ToUtf8(reinterpret_cast<const char16_t*>(wide[i])));
    if (wide)
        LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    Utf8Console console;
    return ConsoleProgramMain(static_cast<int>(args.size()), argv.data());
}
