/*
 * Reads the arguments before QApplication exists. --help and --version print their text and end
 * the program. Any argument that is not a known Qt option ends it with status 2 and the usage. Qt
 * options are only checked and stay in argv for Qt. While scanning, the code notes -platform and
 * -display; when the chosen platform needs a display and none is set, the program ends with status
 * 1 and a pointer to the terminal tool instead of letting Qt abort. Without version resource 1,
 * nothing is checked and the window opens.
 */
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "GbkText.h"
#include "Resources.h"

namespace {

// The options QApplication and its X11 platform read (Qt 6), so that they keep working.
struct QtOption {
    // Spelled with one leading dash; FindQtOption folds a double dash to this form.
    std::string_view name;
    // Whether the option consumes a value, either after '=' or as the next argument.
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-geometry", true},
    {"-qwindowtitle", true},
    {"-title", true},
    {"-qwindowicon", true},
    {"-icon", true},
    {"-session", true},
    {"-display", true},
    {"-name", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-qmljsdebugger", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-testability", false},
    {"-nograb", false},
    {"-dograb", false},
    {"-sync", false},
};

// Qt reads "--platform" as "-platform", and "-style=NAME" as "-style NAME".
const QtOption* FindQtOption(std::string_view arg, bool& valueAttached)
{
    // Only one dash is removed, so "--platform" matches "-platform" while "---platform" still
    // matches nothing.
    if (arg.starts_with("--"))
        arg.remove_prefix(1);
    // Without '=', find gives npos and the name is the whole argument, so valueAttached is false.
    // "-style=fusion" gives the name "-style" and true.
    std::string_view name = arg.substr(0, arg.find('='));
    valueAttached = name.size() < arg.size();
    for (const QtOption& option : kQtOptions)
        if (option.name == name && (option.takesValue || !valueAttached))
            return &option;
    return nullptr;
}

// "1, 0, 0, 1" as 1.0.0.1.
std::string DottedVersion(std::string_view numbers)
{
    std::string dotted;
    for (char c : numbers)
        if (c == ',')
            dotted += '.';
        else if (c != ' ')
            dotted += c;
    return dotted;
}

std::string Usage(const VersionResource& version)
{
    std::string name = version.internalName;
    // The description is converted from GBK to UTF-8 for the terminal; the internal name is
    // printed as stored.
    return "usage: " + name + " [--help | --version] [QT-OPTION...]\n" + GbkToUtf8(version.fileDescription) +
           "\n"
           "Opens the naming window; naming-cli(1) runs the same form without it.\n"
           "  -h, --help    print this help and exit\n"
           "  --version     print the version and exit\n"
           "Qt's own options, such as -platform NAME, -display DISPLAY, -style STYLE or -reverse,\n"
           "are passed on to Qt. See " +
           name + "(1).\n";
}

// A help or version text that cannot be written is a failure, not a success.
int Print(std::FILE* stream, const std::string& text, int status)
{
    std::fputs(text.c_str(), stream);
    // Flushing here finds a closed or full output while the status can still change. An error
    // turns success into 1 but leaves 2 unchanged.
    if ((std::fflush(stream) != 0 || std::ferror(stream)) && status == 0)
        return 1;
    return status;
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    // An empty variable counts as unset.
    return value && *value;
}

// Debian's Qt picks xcb or wayland when nothing names a platform, and both abort the program
// without a display to connect to; offscreen, vnc, eglfs and the like need none.
bool DisplayIsMissing(std::string_view platform, bool displayGiven)
{
    // A -platform on the command line wins over QT_QPA_PLATFORM. An empty platform leaves the
    // choice to Qt.
    if (platform.empty())
        if (const char* chosen = std::getenv("QT_QPA_PLATFORM"))
            platform = chosen;
    // A prefix match, so "wayland-egl" or "xcb:option" also needs a display.
    bool needsDisplay = platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
    return needsDisplay && !displayGiven && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

std::string NoDisplayMessage(const VersionResource& version)
{
    std::string text = std::string(version.internalName) +
                       ": there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY are unset);"
                       " naming-cli(1) judges and chooses names in a terminal";
#ifdef VUVU_WEB_PAGE
    // The local page is named only if it can be opened for reading.
    if (std::FILE* page = std::fopen(VUVU_WEB_PAGE, "rb")) {
        std::fclose(page);
        return text + ", and the page file://" VUVU_WEB_PAGE " in a browser\n";
    }
#endif
    return text + ", and the vuvuvive web page in a browser\n";
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv)
{
    const VersionResource* version = FindVersionResource(1);
    if (!version)
        return std::nullopt;
    std::string_view platform;
    bool displayGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Help and version answer as soon as they are met, even after other options.
        if (arg == "--help" || arg == "-h")
            return Print(stdout, Usage(*version), 0);
        if (arg == "--version")
            return Print(stdout,
                         std::string(version->internalName) + " " + DottedVersion(version->productVersion) + "\n", 0);
        bool valueAttached = false;
        const QtOption* option = FindQtOption(arg, valueAttached);
        if (!option) {
            std::fprintf(stderr, "%s: unknown %s '%s'\n", version->internalName,
                         arg.starts_with('-') ? "option" : "argument", argv[i]);
            return Print(stderr, Usage(*version), 2);
        }
        // When a value-taking option is the last argument, ++i reaches argc and argv[i - 1] is
        // that option. Otherwise i now points at the value, which the loop then skips.
        if (option->takesValue && !valueAttached && ++i == argc) {
            std::fprintf(stderr, "%s: option '%s' needs a value\n", version->internalName, argv[i - 1]);
            return Print(stderr, Usage(*version), 2);
        }
        // The value comes after '=' when attached, from the next argument when separate, and is
        // empty for a flag.
        std::string_view value = valueAttached        ? arg.substr(arg.find('=') + 1)
                                 : option->takesValue ? std::string_view(argv[i])
                                                      : std::string_view();
        // A later -platform or -display replaces an earlier one, and "-display=" with nothing
        // after it counts as no display given.
        if (option->name == "-platform")
            platform = value;
        else if (option->name == "-display")
            displayGiven = !value.empty();
    }
    if (DisplayIsMissing(platform, displayGiven))
        return Print(stderr, NoDisplayMessage(*version), 1);
    return std::nullopt;
}
