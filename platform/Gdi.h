#pragma once
// Drawing objects: fonts, device contexts, rectangles.
#include <memory>

#include "WinTypes.h"

class CWnd;

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A font by the creation parameters of the Windows API; the face names of Windows fonts are
// mapped to the fonts of this system. The Qt backend takes the height, weight, italic, underline,
// strike-out and face; the width is the font's own (the program asks for 0).
class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BOOL italic, BOOL underline,
                    BOOL strikeOut, UINT charSet, UINT outPrecision, UINT clipPrecision, UINT quality,
                    UINT pitchAndFamily, const char* faceName);
    BOOL IsCreated() const;

    struct Impl;
    Impl* GetImpl() const { return m_pImpl.get(); }

private:
    std::unique_ptr<Impl> m_pImpl;
};

// The state a handler sets while a control is drawn. OnCtlColor sets its text colour.
class CDC {
public:
    CDC();
    virtual ~CDC();
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_crText; }
    BOOL DrawIcon(int x, int y, HICON icon);
    HDC GetSafeHdc() const { return reinterpret_cast<HDC>(const_cast<CDC*>(this)); }

protected:
    COLORREF m_crText = RGB(0, 0, 0);
    struct Painter;
    std::unique_ptr<Painter> m_pPainter;
};

// A device context for painting a window inside its paint handler.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
};
