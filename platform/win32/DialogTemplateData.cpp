#include "DialogTemplateData.h"

#include <string>

#include "GbkText.h"
#include "WindowsApi.h"

namespace {

// Predefined window classes by their atoms, as resource compilers write them.
constexpr unsigned short kButtonAtom = 0x0080;
constexpr unsigned short kEditAtom = 0x0081;
constexpr unsigned short kStaticAtom = 0x0082;

class TemplateWriter {
public:
    void Word(unsigned short w) { m_words.push_back(w); }
    void Dword(unsigned long d)
    {
        Word(static_cast<unsigned short>(d & 0xFFFF));
        Word(static_cast<unsigned short>(d >> 16));
    }
    void Short(int s) { Word(static_cast<unsigned short>(static_cast<short>(s))); }
    void Text(const char* gbk)
    {
        for (char16_t u : GbkToUtf16(gbk ? gbk : ""))
            Word(u);
        Word(0);
    }
    void AlignDword()
    {
        if (m_words.size() % 2)
            Word(0);
    }
    std::vector<unsigned short> Take() { return std::move(m_words); }

private:
    std::vector<unsigned short> m_words;
};

unsigned short ClassAtom(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit: return kEditAtom;
    case ControlKind::CheckBox:
    case ControlKind::PushButton: return kButtonAtom;
    default: return kStaticAtom;
    }
}

} // namespace

std::vector<unsigned short> BuildDialogTemplate(const DialogTemplate& t)
{
    TemplateWriter w;
    w.Word(1);      // dlgVer
    w.Word(0xFFFF); // signature: the extended template
    w.Dword(0);     // helpID
    w.Dword(WS_EX_APPWINDOW);
    w.Dword(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    w.Word(static_cast<unsigned short>(t.controlCount));
    w.Short(0); // x, y: 0, 0, the framework centres the window
    w.Short(0);
    w.Short(t.cx);
    w.Short(t.cy);
    w.Word(0); // no menu
    w.Word(0); // the dialog manager's own window class
    w.Text(t.caption);
    w.Word(static_cast<unsigned short>(t.pointSize));
    w.Word(FW_NORMAL);
    w.Word(DEFAULT_CHARSET << 8); // italic FALSE in the low byte, the character set in the high
    w.Text(t.fontFace);
    for (std::size_t i = 0; i < t.controlCount; ++i) {
        const ControlTemplate& c = t.controls[i];
        w.AlignDword();
        w.Dword(0); // helpID
        w.Dword(0); // exStyle
        w.Dword(WS_CHILD | WS_VISIBLE | c.style);
        w.Short(c.x);
        w.Short(c.y);
        w.Short(c.cx);
        w.Short(c.cy);
        w.Dword(static_cast<unsigned long>(c.id));
        w.Word(0xFFFF);
        w.Word(ClassAtom(c.kind));
        w.Text(c.text);
        w.Word(0); // no creation data
    }
    return w.Take();
}
