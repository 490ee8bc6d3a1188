#pragma once
// The program's resources as data: dialog templates (in dialog units), icons, version information.
#include <cstddef>

#include "WinTypes.h"

enum class ControlKind { Static, Edit, CheckBox, PushButton };

// Styles of the controls.
constexpr UINT WS_GROUP = 0x00020000;
constexpr UINT WS_TABSTOP = 0x00010000;
constexpr UINT WS_BORDER = 0x00800000;
constexpr UINT WS_VSCROLL = 0x00200000;
constexpr UINT SS_LEFT = 0x0000;
constexpr UINT SS_CENTER = 0x0001;
constexpr UINT ES_MULTILINE = 0x0004;
constexpr UINT ES_AUTOHSCROLL = 0x0080;
constexpr UINT ES_READONLY = 0x0800;
constexpr UINT BS_PUSHBUTTON = 0x0000;
constexpr UINT BS_AUTOCHECKBOX = 0x0003;

struct ControlTemplate {
    int id;
    ControlKind kind;
    UINT style;
    const char* text; // GBK
    int x, y, cx, cy;
};

struct DialogTemplate {
    UINT id;
    const char* caption; // GBK
    int cx, cy;
    const char* fontFace; // GBK
    int pointSize;
    const ControlTemplate* controls;
    std::size_t controlCount;
    // The dialog's help: the push button whose click the standard help command (F1) runs, since
    // the program has no help file; 0 for none.
    int helpButtonId;
};

// An icon resource: its images, each a PNG file.
struct IconImage {
    const unsigned char* png;
    std::size_t size;
};
struct IconResource {
    UINT id;
    const IconImage* images;
    std::size_t imageCount;
};

// Version information: numbers and the texts of its string table (GBK).
struct VersionResource {
    UINT id;
    const char* fileVersion; // "1, 0, 0, 1"
    const char* productVersion;
    const char* fileDescription;
    const char* internalName;
    const char* originalFilename;
    const char* productName;
    const char* legalCopyright;
};

// The program's resources, linked in from its res/ folder.
const DialogTemplate* FindDialogTemplate(UINT id);
const IconResource* FindIconResource(UINT id);
const VersionResource* FindVersionResource(UINT id);
