// Icon group 128: the name seal, 16 and 32 pixels in 16 and 256 colours, 48 pixels in 256 colours.
#include "Resources.h"
#include "resource.h"

// Declares, for each image, its bytes and their length as extern names under one naming pattern.
#define VUVU_ICON_IMAGE(name)       \
    extern const char g_sz##name[]; \
    extern const std::size_t g_n##name##Length;
VUVU_ICON_IMAGE(Icon16x16c16)
VUVU_ICON_IMAGE(Icon16x16c256)
VUVU_ICON_IMAGE(Icon32x32c16)
VUVU_ICON_IMAGE(Icon32x32c256)
VUVU_ICON_IMAGE(Icon48x48c256)

namespace {

IconImage Image(const char* bytes, std::size_t size) { return {reinterpret_cast<const unsigned char*>(bytes), size}; }

// The order here is the order of the group's entries, checked image by image in Win32PlatformTest.
const IconImage kImages[] = {
    Image(g_szIcon16x16c16, g_nIcon16x16c16Length),   Image(g_szIcon16x16c256, g_nIcon16x16c256Length),
    Image(g_szIcon32x32c16, g_nIcon32x32c16Length),   Image(g_szIcon32x32c256, g_nIcon32x32c256Length),
    Image(g_szIcon48x48c256, g_nIcon48x48c256Length),
};

// The image count comes from the array's size, five here, so it follows any change to kImages.
const IconResource kMainFrame = {IDR_MAINFRAME, kImages, sizeof kImages / sizeof kImages[0]};

} // namespace

// Only IDR_MAINFRAME is known; any other id yields null.
const IconResource* FindIconResource(UINT id) { return id == IDR_MAINFRAME ? &kMainFrame : nullptr; }
