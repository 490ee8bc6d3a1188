/*
 * Builds fonts, painting contexts and system metrics over Qt. A CFont starts empty and is filled
 * by CreateFont; until then IsCreated is false and WM_SETFONT ignores it. A CDC draws only when it
 * has a painter, which a CPaintDC builds on the window's widget for its own lifetime. Without a
 * painter, SetTextColor still records the colour and DrawIcon fails.
 */
#include "Gdi.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QWidget>

#include "CWnd.h"
#include "FontImpl.h"
#include "QtText.h"

// Only the icon size is known: 32 on both axes, and 0 for every other metric.
int GetSystemMetrics(int index) { return index == SM_CXICON || index == SM_CYICON ? 32 : 0; }

CFont::CFont() = default;
CFont::~CFont() = default;

BOOL CFont::CreateFont(int height, int, int, int, int weight, BOOL italic, BOOL underline, BOOL strikeOut, UINT, UINT,
                       UINT, UINT, UINT, const char* faceName)
{
    auto impl = std::make_unique<Impl>();
    QFont& font = impl->font;
    font.setFamily(QStringFromGbk(faceName ? faceName : ""));
    // A zero or negative weight means the normal weight; any other value is passed to Qt
    // unchanged.
    font.setWeight(static_cast<QFont::Weight>(weight > 0 ? weight : FW_NORMAL));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    // A height of 0 keeps Qt's default size.
    if (height != 0) {
        // A positive height is the cell height (ascent plus descent), a negative one the
        // character height; Qt's pixel size is the latter.
        int target = height < 0 ? -height : height;
        font.setPixelSize(target);
        if (height > 0) {
            int cell = QFontMetrics(font).height();
            if (cell > 0)
                font.setPixelSize(std::max(1, (target * target + cell / 2) / cell));
        }
    }
    m_pImpl = std::move(impl);
    return TRUE;
}

BOOL CFont::IsCreated() const { return m_pImpl != nullptr; }

struct CDC::Painter {
    // Painting on the widget begins when the Painter is built and ends when it is destroyed.
    explicit Painter(QWidget* widget) : painter(widget) {}
    QPainter painter;
};

CDC::CDC() = default;
CDC::~CDC() = default;

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF previous = m_crText;
    m_crText = color;
    if (m_pPainter)
        m_pPainter->painter.setPen(QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    return previous;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    auto* qicon = reinterpret_cast<QIcon*>(icon);
    if (!m_pPainter || !qicon)
        return FALSE;
    int size = GetSystemMetrics(SM_CXICON);
    // Icons are drawn at the size that GetSystemMetrics reports, 32 by 32.
    m_pPainter->painter.drawPixmap(x, y, qicon->pixmap(size, size));
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window)
{
    if (auto* widget = reinterpret_cast<QWidget*>(window ? window->GetSafeHwnd() : nullptr))
        m_pPainter = std::make_unique<Painter>(widget);
}

CPaintDC::~CPaintDC() = default;
