/*
 * Help, version or a bad option end the program before any window opens.
 */
#include "CWinApp.h"
#include "CommandLine.h"

int main(int argc, char** argv)
{
    if (std::optional<int> status = HandleCommandLine(argc, argv))
        return *status;
    return AfxWinMain(argc, argv);
}
