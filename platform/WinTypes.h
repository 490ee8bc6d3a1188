#pragma once
// The basic types, messages and constants of the dialog framework.
#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Opaque handles: a window, an icon, a brush, a cursor, a device context.
using HWND = struct HWND__*;
using HICON = struct HICON__*;
using HBRUSH = struct HBRUSH__*;
using HCURSOR = HICON;
using HDC = struct HDC__*;

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) { return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16; }
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return c >> 8 & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return c >> 16 & 0xFF; }

// Messages.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;

// Notification codes of WM_COMMAND.
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x0300;

constexpr LRESULT BST_UNCHECKED = 0;
constexpr LRESULT BST_CHECKED = 1;

constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// Command ids of the dialog's own keys, and the standard help command.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr UINT ID_HELP = 57670;

// Kinds of control for WM_CTLCOLOR.
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_STATIC = 6;

constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);

// Font creation constants.
constexpr int FW_NORMAL = 400;
constexpr int FW_SEMIBOLD = 600;
constexpr UINT ANSI_CHARSET = 0;
constexpr UINT OUT_DEFAULT_PRECIS = 0;
constexpr UINT CLIP_DEFAULT_PRECIS = 0;
constexpr UINT DEFAULT_QUALITY = 0;
constexpr UINT DEFAULT_PITCH = 0;
constexpr UINT FF_DONTCARE = 0;
