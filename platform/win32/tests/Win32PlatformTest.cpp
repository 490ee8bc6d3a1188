// The Win32 backend under Wine: its conversions over code page 936, the dialog that Windows
// builds from the template of res/, the message-map dispatch of colours and icons, the
// exchange, and the resources that windres linked in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CNamingDlg.h"
#include "CWinApp.h"
#include "GbkText.h"
#include "Resources.h"
#include "Utf8Text.h"
#include "WindowsApi.h"
#include "resource.h"

namespace {

// The application object the dialog runs under; the icon test asks it for IDR_MAINFRAME so it can
// compare the handle with the ones the window reports.
CWinApp theApp;

std::u16string U(const wchar_t* text) { return reinterpret_cast<const char16_t*>(text); }

// --- Conversions ---------------------------------------------------------------------------

struct GbkCase {
    // Streamed after each failing expectation so the failing case can be told apart.
    const char* name;
    std::u16string unicode;
    // The bytes the same text has in code page 936.
    std::string gbk;
};

// Every case must convert exactly in both directions, so the conversion loses nothing for text
// that GBK can hold.
TEST(Win32Conversions, GbkAndUtf16BothWays)
{
    const GbkCase cases[] = {
        {"ASCII", U(L"abc 12"), "abc 12"},
        {"simplified", U(L"\u5b59\u884c\u8005"), "\xCB\xEF\xD0\xD0\xD5\xDF"},
        {"traditional in GBK", U(L"\u9f8d"), "\xFD\x88"},
        {"full-width punctuation", U(L"\uff0c\u3001\u201c"), "\xA3\xAC\xA1\xA2\xA1\xB0"},
        {"CR LF", U(L"a\r\nb"), "a\r\nb"},
    };
    for (const GbkCase& c : cases) {
        EXPECT_EQ(Utf16ToGbk(c.unicode), c.gbk) << c.name;
        EXPECT_EQ(GbkToUtf16(c.gbk), c.unicode) << c.name;
    }
}

// Only the UTF-16 to GBK direction is checked here, since a '?' cannot be turned back into the
// character it replaced.
TEST(Win32Conversions, WhatGbkCannotHoldBecomesOneQuestionMark)
{
    const GbkCase cases[] = {
        {"emoji, a surrogate pair", U(L"a\U0001F600b"), "a?b"},
        {"lone high surrogate", std::u16string{u'a', char16_t(0xD83D), u'b'}, "a?b"},
        {"lone low surrogate at the end", std::u16string{u'a', char16_t(0xDE00)}, "a?"},
        {"Thai", U(L"\u0e01\u5b59"), "?\xCB\xEF"},
    };
    for (const GbkCase& c : cases)
        EXPECT_EQ(Utf16ToGbk(c.unicode), c.gbk) << c.name;
}

// After a bad or cut-off sequence the decoder gives one '?' and goes on from the next byte; a byte
// that cannot be a trail is decoded again on its own.
TEST(Win32Conversions, InvalidGbkBytesBecomeQuestionMarks)
{
    EXPECT_EQ(GbkToUtf16("\x80"
                         "a"),
              U(L"?a"));                      // the euro sign of code page 936 is not GBK
    EXPECT_EQ(GbkToUtf16("a\xCB"), U(L"a?")); // a lead byte cut off
    EXPECT_EQ(GbkToUtf16("\xCB\x20"
                         "b"),
              U(L"? b")); // a lead byte without its trail
    EXPECT_EQ(GbkToUtf16("\xFF\xCB\xEF"), U(L"?\u5b59"));
}

// Utf8ToGbk yields no value for malformed UTF-8, but well-formed text that GBK cannot hold still
// converts, with '?' in its place.
TEST(Win32Conversions, Utf8IsStrict)
{
    EXPECT_EQ(Utf8ToGbk("\xE5\xAD\x99"), std::optional<std::string>("\xCB\xEF"));
    EXPECT_EQ(Utf8ToGbk("\xF0\x9F\x98\x80"), std::optional<std::string>("?"));
    const char* invalid[] = {"\xC0\x80", "\xED\xA0\x80",    "\xE5\xAD", "\xF8\x88\x80\x80\x80",
                             "\x80",     "\xF4\x90\x80\x80"};
    for (const char* text : invalid)
        EXPECT_FALSE(Utf8ToGbk(text).has_value()) << text;
    EXPECT_EQ(GbkToUtf8("\xCB\xEF"), "\xE5\xAD\x99");
    // An argument with a lone surrogate stays invalid and is refused, not changed.
    EXPECT_FALSE(Utf8ToGbk(Utf16ToUtf8(std::u16string{u'a', char16_t(0xD800)})).has_value());
    // A character outside the BMP, which is a surrogate pair in UTF-16, becomes a single four-byte
    // UTF-8 sequence.
    EXPECT_EQ(Utf16ToUtf8(U(L"\U0001F600")), "\xF0\x9F\x98\x80");
}

// --- The dialog ----------------------------------------------------------------------------

class Win32DialogTest : public ::testing::Test {
protected:
    // Each test gets a fresh fixture and so a newly created dialog; when creation fails the
    // assertion ends the test before any control is looked up.
    void SetUp() override { ASSERT_TRUE(m_dialog.Create()); }

    HWND Window() const { return m_dialog.GetSafeHwnd(); }
    HWND Control(int id) const { return GetDlgItem(Window(), id); }
    // The 512-character buffer cuts longer texts, and GetWindowTextW ends the text with a null
    // even when it cuts it.
    std::u16string Text(int id) const
    {
        wchar_t buffer[512] = {};
        GetWindowTextW(Control(id), buffer, 512);
        return reinterpret_cast<const char16_t*>(buffer);
    }

    CNamingDlg m_dialog;
};

// Window class names compare without regard to case, so only ASCII letters are upper-cased here,
// letting both "Edit" and "EDIT" match the template's kind.
std::u16string ClassOf(HWND window)
{
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    std::u16string text = reinterpret_cast<const char16_t*>(name);
    for (char16_t& c : text)
        c = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    return text;
}

TEST_F(Win32DialogTest, ControlsAreTheTemplatesInItsOrder)
{
    const DialogTemplate* t = FindDialogTemplate(IDD_NAMING_DIALOG);
    ASSERT_NE(t, nullptr);
    HWND child = GetWindow(Window(), GW_CHILD);
    // Children are walked in window order (GW_CHILD, then GW_HWNDNEXT) alongside the template's
    // controls, so any control created in a different order fails on its id.
    for (std::size_t i = 0; i < t->controlCount; ++i, child = GetWindow(child, GW_HWNDNEXT)) {
        const ControlTemplate& c = t->controls[i];
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(GetDlgCtrlID(child), c.id) << i;
        // Check boxes and push buttons are both of the BUTTON class.
        const char16_t* kind = c.kind == ControlKind::Edit     ? u"EDIT"
                               : c.kind == ControlKind::Static ? u"STATIC"
                                                               : u"BUTTON";
        EXPECT_EQ(ClassOf(child), kind) << i;
        auto style = static_cast<UINT>(GetWindowLongW(child, GWL_STYLE));
        // The dialog manager draws an edit's border in the 3-D look, as a client edge.
        UINT border = c.style & WS_BORDER;
        // Every style bit of the template other than the border must be set; the window may carry
        // further bits that the system adds.
        EXPECT_EQ(style & (c.style & ~border), c.style & ~border) << i;
        if (border) {
            EXPECT_TRUE((style & WS_BORDER) || (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) << i;
        }
        EXPECT_TRUE(style & WS_CHILD) << i;
        // Each dialog unit figure is converted on its own, as the dialog manager does.
        RECT expected{c.x, c.y, c.cx, c.cy};
        MapDialogRect(Window(), &expected);
        RECT actual{};
        GetWindowRect(child, &actual);
        // Converts the screen rectangle's two corners into the dialog's client coordinates, in
        // which the template places its controls.
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&actual), 2);
        EXPECT_EQ(actual.left, expected.left) << i;
        EXPECT_EQ(actual.top, expected.top) << i;
        EXPECT_EQ(actual.right - actual.left, expected.right) << i;
        EXPECT_EQ(actual.bottom - actual.top, expected.bottom) << i;
        // Template texts are stored as code page 936 bytes; empty ones are skipped because the
        // window has no text of its own to compare.
        if (c.text && *c.text) {
            EXPECT_EQ(Text(c.id), GbkToUtf16(c.text)) << i;
        }
    }
    EXPECT_EQ(child, nullptr);
}

TEST_F(Win32DialogTest, WindowAsTheTemplateAndTheOpeningForm)
{
    wchar_t caption[16] = {};
    GetWindowTextW(Window(), caption, 16);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(caption)), U(L"\u53d6\u540d"));
    auto style = static_cast<UINT>(GetWindowLongW(Window(), GWL_STYLE));
    // Each required bit is checked on its own and printed in hex, so a failure names the bit that
    // is missing.
    for (UINT bit : {UINT(WS_POPUP), UINT(WS_CAPTION), UINT(WS_SYSMENU), UINT(DS_MODALFRAME)})
        EXPECT_TRUE(style & bit) << std::hex << bit;
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(GetWindowLongW(Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    // The form opens with the double name on, which is why the second given-name field is enabled.
    EXPECT_EQ(SendMessageW(Control(IDC_DOUBLE_NAME), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(IsWindowEnabled(Control(IDC_GIVEN2)));
    EXPECT_EQ(Text(IDC_SURNAME_INFO), U(L"\u5b59(\u91d1)(sun) 10\u7b14"));
    // Focus starts in the surname field, so the dialog's own focus placement must be kept and not
    // overridden.
    EXPECT_EQ(GetFocus(), Control(IDC_SURNAME));
    // The title has its own font, 40 pixels high.
    auto font = reinterpret_cast<HFONT>(SendMessageW(Control(IDC_TITLE), WM_GETFONT, 0, 0));
    LOGFONTW title{};
    ASSERT_TRUE(GetObjectW(font, sizeof title, &title));
    EXPECT_EQ(title.lfHeight, 40);
    EXPECT_EQ(title.lfWeight, FW_SEMIBOLD);
    // The window sits in the middle of the screen's work area.
    RECT frame{}, work{};
    GetWindowRect(Window(), &frame);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The sums are twice the centres, so no halving is needed; a tolerance of 2 allows one pixel
    // of rounding on either side.
    EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 2);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 2);
}

TEST_F(Win32DialogTest, TabStopsInTemplateOrder)
{
    const int order[] = {IDC_SURNAME, IDC_GIVEN1,       IDC_GIVEN2,      IDC_DOUBLE_NAME, IDC_RESULT,
                         IDC_QUERY,   IDC_SURNAME_INFO, IDC_GIVEN1_INFO, IDC_GIVEN2_INFO, IDC_HELP_BUTTON};
    HWND at = Control(IDC_SURNAME);
    // After the ten steps the walk must be back where it began: at i = 10, 10 % 10 picks order[0],
    // IDC_SURNAME.
    for (std::size_t i = 1; i <= std::size(order); ++i) {
        at = GetNextDlgTabItem(Window(), at, FALSE);
        EXPECT_EQ(GetDlgCtrlID(at), order[i % std::size(order)]) << i;
    }
}

// The WM_CTLCOLOR messages are sent straight to the dialog with a memory DC, as the controls would
// send them while painting.
TEST_F(Win32DialogTest, TextColoursThroughTheMessageMap)
{
    struct Colour {
        int id;
        COLORREF colour;
    };
    const Colour table[] = {
        {IDC_TITLE, RGB(255, 0, 0)},        {IDC_VERSION, RGB(255, 0, 255)},    {IDC_SURNAME_LABEL, RGB(0, 0, 255)},
        {IDC_GIVEN1_LABEL, RGB(0, 0, 255)}, {IDC_GIVEN2_LABEL, RGB(0, 0, 255)}, {IDC_SCOPE_NOTE, RGB(0, 0, 0)},
        {IDC_FOOTER, RGB(0, 0, 0)},         {IDC_SURNAME, RGB(0, 0, 0)},        {IDC_GIVEN2, RGB(0, 0, 0)},
        {IDC_RESULT, RGB(0, 127, 0)},       {IDC_SURNAME_INFO, RGB(0, 127, 0)}, {IDC_DOUBLE_NAME, RGB(0, 127, 0)},
        {IDC_QUERY, RGB(0, 127, 0)},
    };
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    for (const Colour& c : table) {
        // The two writable edits send WM_CTLCOLOREDIT and the query button WM_CTLCOLORBTN;
        // read-only edits, the check box and static texts send WM_CTLCOLORSTATIC, so that message
        // is used for all the rest.
        UINT message = c.id == IDC_SURNAME || c.id == IDC_GIVEN2 ? WM_CTLCOLOREDIT
                       : c.id == IDC_QUERY                       ? WM_CTLCOLORBTN
                                                                 : WM_CTLCOLORSTATIC;
        // A colour no handler would choose, so an entry the message map leaves unhandled fails
        // instead of passing on a leftover value.
        SetTextColor(dc, RGB(1, 2, 3));
        LRESULT brush =
            SendMessageW(Window(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Control(c.id)));
        EXPECT_EQ(GetTextColor(dc), c.colour) << c.id;
        // The background is the system's own: the base handler's brush, returned unchanged.
        EXPECT_EQ(brush, DefWindowProcW(Window(), message, reinterpret_cast<WPARAM>(dc),
                                        reinterpret_cast<LPARAM>(Control(c.id))))
            << c.id;
    }
    // The memory DC is deleted and the screen DC released, in the reverse order of getting them.
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

TEST_F(Win32DialogTest, IconOfTheWindowAndOfItsDragging)
{
    // Both window icons and the drag icon must be this same handle; the test does not accept some
    // other copy of the image.
    HICON icon = theApp.LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Window(), WM_GETICON, ICON_BIG, 0)), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Window(), WM_GETICON, ICON_SMALL, 0)), icon);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(Window(), WM_QUERYDRAGICON, 0, 0)), icon);
}

TEST_F(Win32DialogTest, WrittenTextShowsFromItsStartAndAnUnchangedTextIsLeftAlone)
{
    // 长 has several readings: its description is wider than its box.
    SetWindowTextW(Control(IDC_SURNAME), L"\u957f");
    HWND info = Control(IDC_SURNAME_INFO);
    // A description of more than ten characters, enough to overflow its box and make the scroll
    // position matter.
    ASSERT_GT(Text(IDC_SURNAME_INFO).size(), 10u);
    // The character at the box's top-left corner has index 0 when the text is shown from its
    // start, not scrolled to its end.
    EXPECT_EQ(LOWORD(SendMessageW(info, EM_CHARFROMPOS, 0, MAKELPARAM(3, 5))), 0);
    DWORD start = 0, end = 0;
    SendMessageW(info, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);

    // The caret the user left in a field stays where it is when the form is written back.
    HWND given1 = Control(IDC_GIVEN1);
    // Puts the caret after the first character; clicking query then writes the whole form back
    // into the controls.
    SendMessageW(given1, EM_SETSEL, 1, 1);
    SendMessageW(Control(IDC_QUERY), BM_CLICK, 0, 0);
    SendMessageW(given1, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 1u);

    // A long result written again with the same text keeps the reader's place.
    SetWindowTextW(Control(IDC_GIVEN2), L"");
    SendMessageW(Control(IDC_QUERY), BM_CLICK, 0, 0);
    HWND result = Control(IDC_RESULT);
    SendMessageW(result, EM_LINESCROLL, 0, 20);
    LRESULT top = SendMessageW(result, EM_GETFIRSTVISIBLELINE, 0, 0);
    ASSERT_GT(top, 0);
    // Writes the same form into the controls again, so the result control gets the text it already
    // holds.
    m_dialog.UpdateData(FALSE);
    EXPECT_EQ(SendMessageW(result, EM_GETFIRSTVISIBLELINE, 0, 0), top);
    // A new one shows from its top.
    SendMessageW(Control(IDC_HELP_BUTTON), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(result, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(Win32DialogTest, ChangesRaisedByTheExchangeAreDropped)
{
    // 龍 is refused: the handler empties the field and writes the form back. That write raises
    // EN_CHANGE again; were it delivered, the handler would run on the empty field and its
    // description would become 未取.
    SetWindowTextW(Control(IDC_GIVEN1), L"\u9f8d");
    // The refused character leaves the field empty, the description shows the refusal text, and
    // the stroke count stays at zero.
    EXPECT_EQ(Text(IDC_GIVEN1), u"");
    EXPECT_EQ(Text(IDC_GIVEN1_INFO), U(L"\u8bf7\u8f93\u5165\u5e38\u7528\u6c49\u5b57"));
    EXPECT_EQ(m_dialog.Form().m_nGiven1Strokes, 0);
}

// --- Resources -----------------------------------------------------------------------------

std::u16string VersionString(const std::vector<char>& block, const wchar_t* key)
{
    // The block key 080404B0 is language 0804 followed by code page 04B0, which is 1200 in hex,
    // the same pair the translation table is checked for.
    std::wstring path = std::wstring(L"\\StringFileInfo\\080404B0\\") + key;
    void* value = nullptr;
    UINT length = 0;
    // A key that is absent gives this marker rather than an empty string, so the checks for empty
    // values still tell absent from empty.
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length))
        return u"<missing>";
    // The value points into block, so the string is copied out before block goes away.
    return reinterpret_cast<const char16_t*>(value);
}

TEST(Win32Resources, VersionInformationAgreesWithRes)
{
    wchar_t path[MAX_PATH];
    // The test program's own file, which carries the resources linked into it.
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The major and minor versions sit in the high and low words of MS, build and revision in
    // those of LS: 0x00010000 and 0x00000001 give 1.0.0.1.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    WORD* translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(translation[0], 0x0804);
    EXPECT_EQ(translation[1], 1200);

    // Each string in the file must equal its counterpart in the table of res/, converted from GBK.
    const VersionResource* v = FindVersionResource(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(VersionString(block, L"FileVersion"), GbkToUtf16(v->fileVersion));
    EXPECT_EQ(VersionString(block, L"ProductVersion"), GbkToUtf16(v->productVersion));
    EXPECT_EQ(VersionString(block, L"FileDescription"), GbkToUtf16(v->fileDescription));
    EXPECT_EQ(VersionString(block, L"InternalName"), GbkToUtf16(v->internalName));
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), GbkToUtf16(v->originalFilename));
    EXPECT_EQ(VersionString(block, L"ProductName"), GbkToUtf16(v->productName));
    EXPECT_EQ(VersionString(block, L"LegalCopyright"), GbkToUtf16(v->legalCopyright));
    // These keys must be present with empty values; VersionString returns the missing marker for
    // absent ones.
    for (const wchar_t* empty : {L"Comments", L"CompanyName", L"LegalTrademarks", L"PrivateBuild", L"SpecialBuild"})
        EXPECT_EQ(VersionString(block, empty), u"") << empty;
}

#pragma pack(push, 2)
// One entry of a group-icon directory. Packing to 2 keeps it 14 bytes as stored; with default
// alignment it would be padded to 16 and every entry after the first would be read at the wrong
// offset.
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(Win32Resources, IconGroupHasItsFiveImages)
{
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_MAINFRAME), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
    // The directory begins with three WORDs, reserved, type and count, so the count is at byte 4
    // and the entries begin at byte 6.
    WORD count = *reinterpret_cast<const WORD*>(data + 4);
    ASSERT_EQ(count, 5);
    auto* entries = reinterpret_cast<const GroupIconEntry*>(data + 6);
    // Width (also the height) and bits per pixel, in the order kImages of res/Icons.cpp lists the
    // images.
    const int expected[5][2] = {{16, 4}, {16, 8}, {32, 4}, {32, 8}, {48, 8}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(entries[i].width, expected[i][0]) << i;
        EXPECT_EQ(entries[i].height, expected[i][0]) << i;
        EXPECT_EQ(entries[i].bitCount, expected[i][1]) << i;
    }
}

TEST(Win32Resources, ManifestAsksForCommonControls6AndPerMonitorDpi)
{
    // Resource type 24 is RT_MANIFEST, and id 1 is the manifest of an executable.
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    // The length comes from SizeofResource, since the manifest bytes are not followed by a null.
    std::string manifest(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                         SizeofResource(nullptr, found));
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAwareness"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
}

} // namespace
