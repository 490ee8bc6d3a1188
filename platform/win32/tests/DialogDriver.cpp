// dialog-driver: the real Win32 dialog of the tool, driven through its window messages by the
// actions of naming-cli, and read back from its controls, so that its output can be compared
// byte for byte with naming-cli's on Linux.
//   dialog-driver ACTION...
// Actions as naming-cli's (type FIELD TEXT, clear FIELD, double on|off, query, help, show,
// result), and those of a window: key return|escape|f1 (a key pressed in the focused control),
// focus FIELD, state (prints whether the window is open and the help commands it raised), and
// hold (runs the window until it is closed, for a screenshot; at most a minute).
// A bad action prints one line on standard error and exits with status 2.
#include <iostream>
#include <string>
#include <string_view>

#include "CNamingDlg.h"
#include "CWinApp.h"
#include "GbkText.h"
#include "Utf8Text.h"
#include "WindowsApi.h"
#include "resource.h"

namespace {

// The application object: it counts the standard help commands that reach it.
class DriverApp : public CWinApp {
public:
    int m_nHelpCommands = 0;

protected:
    void OnHelpCommand() { ++m_nHelpCommands; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DriverApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelpCommand)
END_MESSAGE_MAP()

DriverApp theApp;

int FieldId(std::string_view name)
{
    if (name == "surname")
        return IDC_SURNAME;
    if (name == "given1")
        return IDC_GIVEN1;
    if (name == "given2")
        return IDC_GIVEN2;
    return 0;
}

std::u16string WindowTextOf(HWND window)
{
    int length = GetWindowTextLengthW(window);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    int copied = GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

// As naming-cli's show escapes a value: the backslash, CR, LF, NUL and TAB by name, the other
// C0 controls and DEL as \x1b.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\0')
            out += "\\0";
        else if (c == '\t')
            out += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[static_cast<unsigned char>(c) >> 4];
            out += hex[c & 0xF];
        } else
            out += c;
    }
    return out;
}

class Driver {
public:
    explicit Driver(CNamingDlg& dialog) : m_dialog(dialog) {}

    bool Run(std::string_view action);

private:
    HWND Control(int id) const { return GetDlgItem(m_dialog.GetSafeHwnd(), id); }
    // The control's text as the window shows it, in UTF-8.
    std::string Text(int id) const { return Utf16ToUtf8(WindowTextOf(Control(id))); }
    void Pump() const;
    void Key(UINT key) const;
    void Show() const;
    bool Fail(const std::string& message) const
    {
        std::cerr << "dialog-driver: " << message << '\n';
        return false;
    }

    CNamingDlg& m_dialog;
};

void Driver::Pump() const
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        HWND window = m_dialog.GetSafeHwnd();
        if (window && IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Driver::Key(UINT key) const
{
    // Through the system's input, as a keyboard gives it, to the window with the focus.
    SetForegroundWindow(m_dialog.GetSafeHwnd());
    INPUT input[2] = {};
    for (INPUT& event : input) {
        event.type = INPUT_KEYBOARD;
        event.ki.wVk = static_cast<WORD>(key);
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    // The events arrive through the window system; let them all be handled.
    for (int i = 0; i < 10; ++i) {
        Sleep(20);
        Pump();
    }
}

void Driver::Show() const
{
    const vuvu::NamingForm& form = m_dialog.Form();
    LRESULT checked = SendMessageW(Control(IDC_DOUBLE_NAME), BM_GETCHECK, 0, 0);
    const std::pair<const char*, std::string> rows[] = {
        {"double", checked == BST_CHECKED ? "on" : "off"},
        {"surname", Text(IDC_SURNAME)},
        {"given1", Text(IDC_GIVEN1)},
        {"given2", Text(IDC_GIVEN2)},
        {"result", Text(IDC_RESULT)},
        {"surname_info", Text(IDC_SURNAME_INFO)},
        {"given1_info", Text(IDC_GIVEN1_INFO)},
        {"given2_info", Text(IDC_GIVEN2_INFO)},
        {"surname_strokes", std::to_string(form.m_nSurnameStrokes)},
        {"given1_strokes", std::to_string(form.m_nGiven1Strokes)},
        {"given2_strokes", std::to_string(form.m_nGiven2Strokes)},
    };
    for (const auto& [key, value] : rows)
        std::cout << key << '\t' << Escaped(value) << '\n';
}

bool Driver::Run(std::string_view action)
{
    std::size_t blank = action.find(' ');
    std::string_view verb = action.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view() : action.substr(blank + 1);
    bool open = m_dialog.IsOpen();
    if (verb == "state") {
        std::cout << "open\t" << (open ? "yes" : "no") << "\nhelp_commands\t" << theApp.m_nHelpCommands << '\n';
        return true;
    }
    if (!open)
        return Fail("the window is closed");
    if (verb == "type" || verb == "clear" || verb == "focus") {
        std::size_t split = rest.find(' ');
        std::string_view name = rest.substr(0, split);
        int id = FieldId(name);
        if (!id)
            return Fail("unknown field '" + std::string(name) + "'");
        HWND edit = Control(id);
        if (verb == "focus") {
            SetFocus(edit);
            Pump();
            return true;
        }
        std::string_view text = verb == "type" && split != std::string_view::npos ? rest.substr(split + 1) : "";
        std::optional<std::u16string> wide = Utf8ToUtf16(text);
        if (!wide)
            return Fail("the text for " + std::string(name) + " is not UTF-8");
        if (!IsWindowEnabled(edit))
            return Fail(std::string(name) + " is disabled while double is off");
        // As typing does: the edit control raises EN_CHANGE to the dialog.
        SetWindowTextW(edit, reinterpret_cast<const wchar_t*>(wide->c_str()));
        Pump();
        return true;
    }
    if (verb == "double" && (rest == "on" || rest == "off")) {
        HWND box = Control(IDC_DOUBLE_NAME);
        // A click toggles the box; from the other state it lands on the one asked for.
        WPARAM other = rest == "on" ? BST_UNCHECKED : BST_CHECKED;
        SendMessageW(box, BM_SETCHECK, other, 0);
        SendMessageW(box, BM_CLICK, 0, 0);
        Pump();
        return true;
    }
    if (verb == "query" || verb == "help") {
        SendMessageW(Control(verb == "query" ? IDC_QUERY : IDC_HELP_BUTTON), BM_CLICK, 0, 0);
        Pump();
        return true;
    }
    if (verb == "show") {
        Show();
        return true;
    }
    if (verb == "result") {
        std::cout << Text(IDC_RESULT);
        return true;
    }
    if (verb == "key") {
        if (rest == "return")
            Key(VK_RETURN);
        else if (rest == "escape")
            Key(VK_ESCAPE);
        else if (rest == "f1")
            Key(VK_F1);
        else
            return Fail("unknown key '" + std::string(rest) + "'");
        return true;
    }
    if (verb == "hold") {
        std::cout.flush();
        DWORD end = GetTickCount() + 60000;
        while (m_dialog.IsOpen() && GetTickCount() < end) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            Pump();
        }
        return true;
    }
    return Fail("unknown action '" + std::string(action) + "'");
}

} // namespace

int ConsoleProgramMain(int argc, char** argv)
{
    CNamingDlg dialog;
    theApp.m_pMainWnd = &dialog;
    if (!dialog.Create()) {
        std::cerr << "dialog-driver: the dialog could not be created\n";
        return 1;
    }
    Driver driver(dialog);
    for (int i = 1; i < argc; ++i) {
        if (!driver.Run(argv[i]))
            return 2;
        std::cout.flush();
    }
    return 0;
}
