// Icon group 128: the name seal at 16, 32 and 48 pixels.
#include "Resources.h"
#include "resource.h"

extern const char g_szIcon16[];
extern const std::size_t g_nIcon16Length;
extern const char g_szIcon32[];
extern const std::size_t g_nIcon32Length;
extern const char g_szIcon48[];
extern const std::size_t g_nIcon48Length;

namespace {

IconImage Image(const char* bytes, std::size_t size) { return {reinterpret_cast<const unsigned char*>(bytes), size}; }

const IconImage kImages[] = {
    Image(g_szIcon16, g_nIcon16Length),
    Image(g_szIcon32, g_nIcon32Length),
    Image(g_szIcon48, g_nIcon48Length),
};

const IconResource kMainFrame = {IDR_MAINFRAME, kImages, 3};

} // namespace

const IconResource* FindIconResource(UINT id) { return id == IDR_MAINFRAME ? &kMainFrame : nullptr; }
