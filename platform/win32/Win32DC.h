#pragma once
// Device contexts of the window system as the framework's CDC.
#include "Gdi.h"
#include "WindowsApi.h"

// A device context that the system lends for one message (WM_CTLCOLOR…): not released here.
class Win32DC : public CDC {
public:
    explicit Win32DC(HDC hdc);
    ~Win32DC() override;
};

// The system's device context behind a CDC, or behind the HDC value its GetSafeHdc gives;
// nullptr for a CDC that draws nowhere.
HDC Win32DcHandle(const void* dcOrSafeHdc);

// The system's font behind a CFont; nullptr before it is created.
HFONT Win32FontHandle(const CFont* font);
