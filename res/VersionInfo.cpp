// Version information 1: the project's version.
#include "ProductInfo.h"
#include "Resources.h"

namespace {

// Both version strings come from VUVU_VERSION_TEXT, so the file and product versions cannot
// differ.
const VersionResource kVersion = {
    1,          VUVU_VERSION_TEXT, VUVU_VERSION_TEXT,   "五格取名：按五格笔画数理评判与挑选中文名字",
    "vuvuvive", "vuvuvive",        "vuvuvive 五格取名", "版权所有 2026 vuvuvive 的开发者",
};

} // namespace

// Only id 1 exists; any other id yields null.
const VersionResource* FindVersionResource(UINT id) { return id == 1 ? &kVersion : nullptr; }
