/*
 * The GDI objects behind the framework's CFont and CDC. A CFont owns its HFONT through Impl, which
 * deletes it. A CDC draws through a Painter holding an HDC: Win32DC wraps one the system lends,
 * while CPaintDC begins and ends painting a window itself. For their lifetime both record their
 * HDC in a map keyed by their own address, which is how Win32DcHandle turns a CDC pointer or its
 * GetSafeHdc value back into the HDC.
 */
#include "Gdi.h"

#include <map>

#include "CWnd.h"
#include "GbkText.h"
#include "Win32DC.h"
#include "WinMetrics.h"

namespace {

// Each live CDC that draws somewhere, by its address (which is also its GetSafeHdc value).
std::map<const void*, HDC>& DcHandles()
{
    // A function-local static, built on first use.
    static std::map<const void*, HDC> handles;
    return handles;
}

} // namespace

int GetSystemMetrics(int index) { return Win32SystemMetric(index); }

struct CFont::Impl {
    HFONT font = nullptr;
    ~Impl()
    {
        if (font)
            DeleteObject(font);
    }
};

CFont::CFont() = default;
CFont::~CFont() = default;

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BOOL italic, BOOL underline,
                       BOOL strikeOut, UINT charSet, UINT outPrecision, UINT clipPrecision, UINT quality,
                       UINT pitchAndFamily, const char* faceName)
{
    // The face name arrives in GBK and is converted to UTF-16 for the W call.
    std::u16string face = GbkToUtf16(faceName ? faceName : "");
    HFONT font =
        CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet, outPrecision,
                    clipPrecision, quality, pitchAndFamily, reinterpret_cast<const wchar_t*>(face.c_str()));
    if (!font)
        return FALSE;
    auto impl = std::make_unique<Impl>();
    impl->font = font;
    // Replacing the Impl deletes any font made earlier; when creation fails the earlier font
    // stays.
    m_pImpl = std::move(impl);
    return TRUE;
}

BOOL CFont::IsCreated() const { return m_pImpl != nullptr; }

HFONT Win32FontHandle(const CFont* font) { return font && font->GetImpl() ? font->GetImpl()->font : nullptr; }

struct CDC::Painter {
    HDC hdc = nullptr;
    HWND window = nullptr; // set while a CPaintDC paints it
    PAINTSTRUCT paint{};
};

CDC::CDC() = default;
CDC::~CDC() = default;

COLORREF CDC::SetTextColor(COLORREF color)
{
    // The colour is recorded even on a CDC that draws nowhere, and the value returned is the one
    // recorded before.
    COLORREF previous = m_crText;
    m_crText = color;
    if (m_pPainter && m_pPainter->hdc)
        ::SetTextColor(m_pPainter->hdc, color);
    return previous;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (!m_pPainter || !m_pPainter->hdc || !icon)
        return FALSE;
    return ::DrawIcon(m_pPainter->hdc, x, y, icon);
}

Win32DC::Win32DC(HDC hdc)
{
    m_pPainter = std::make_unique<Painter>();
    m_pPainter->hdc = hdc;
    // The record starts from the DC's current text colour, so the first SetTextColor returns the
    // colour actually in effect.
    m_crText = ::GetTextColor(hdc);
    DcHandles()[this] = hdc;
}

Win32DC::~Win32DC() { DcHandles().erase(this); }

CPaintDC::CPaintDC(CWnd* window)
{
    HWND hwnd = window ? window->GetSafeHwnd() : nullptr;
    // Without a window the CDC has no Painter: DrawIcon returns FALSE and Win32DcHandle finds
    // nothing for it.
    if (!hwnd)
        return;
    m_pPainter = std::make_unique<Painter>();
    m_pPainter->window = hwnd;
    m_pPainter->hdc = BeginPaint(hwnd, &m_pPainter->paint);
    DcHandles()[this] = m_pPainter->hdc;
}

CPaintDC::~CPaintDC()
{
    // The entry goes before EndPaint releases the HDC, so no lookup can return it afterwards.
    DcHandles().erase(this);
    if (m_pPainter && m_pPainter->window)
        EndPaint(m_pPainter->window, &m_pPainter->paint);
}

HDC Win32DcHandle(const void* dcOrSafeHdc)
{
    auto& handles = DcHandles();
    auto it = handles.find(dcOrSafeHdc);
    return it == handles.end() ? nullptr : it->second;
}
