// Dialog template 102: the window of the tool.
#include "ProductInfo.h"
#include "Resources.h"
#include "resource.h"

namespace {

// WS_GROUP on each static text starts a new group, which bounds arrow-key movement among the
// controls after it.
constexpr UINT kStatic = WS_GROUP;
// ES_AUTOHSCROLL lets a text run past the box's width; the description boxes add ES_READONLY to
// the same set.
constexpr UINT kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr UINT kInfo = kEdit | ES_READONLY;
// Multiline with a vertical scroll bar and no auto horizontal scroll, so long results wrap and
// scroll by line.
constexpr UINT kResult = WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY;
constexpr UINT kCheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr UINT kButton = WS_TABSTOP | BS_PUSHBUTTON;

// The contact address, then 19 blanks, then the caution.
constexpr const char kFooter[] =
    "问题提交:" VUVU_CONTACT "                   切记：起名不能过于教条，本工具仅供感兴趣的人士以作参考";

// Each row gives id, kind, style, GBK text, then x, y, width and height in dialog units. The row
// order is the window order and the tab order, and the tests check both.
const ControlTemplate kControls[] = {
    {IDC_SURNAME_LABEL, ControlKind::Static, kStatic | SS_LEFT, "姓", 11, 10, 13, 8},
    {IDC_GIVEN1_LABEL, ControlKind::Static, kStatic | SS_LEFT, "名<第一个字>", 11, 37, 59, 8},
    {IDC_GIVEN2_LABEL, ControlKind::Static, kStatic | SS_LEFT, "名<第二个字>", 10, 66, 59, 8},
    {IDC_SURNAME, ControlKind::Edit, kEdit, "", 11, 20, 49, 15},
    {IDC_GIVEN1, ControlKind::Edit, kEdit, "", 11, 47, 49, 15},
    {IDC_GIVEN2, ControlKind::Edit, kEdit, "", 11, 76, 49, 15},
    {IDC_DOUBLE_NAME, ControlKind::CheckBox, kCheckBox, "复名", 73, 79, 32, 10},
    {IDC_RESULT, ControlKind::Edit, kResult, "", 7, 111, 401, 238},
    {IDC_TITLE, ControlKind::Static, kStatic | SS_CENTER, "vuvuvive", 196, 7, 212, 27},
    {IDC_VERSION, ControlKind::Static, kStatic | SS_CENTER, "软件版本 1.05 Build2", 230, 42, 178, 9},
    {IDC_QUERY, ControlKind::PushButton, kButton, "查询", 253, 83, 50, 14},
    {IDC_STATIC, ControlKind::Static, kStatic | SS_LEFT, "必填", 61, 24, 23, 9},
    {IDC_SURNAME_INFO, ControlKind::Edit, kInfo, "", 115, 20, 79, 15},
    {IDC_GIVEN1_INFO, ControlKind::Edit, kInfo, "", 115, 47, 79, 15},
    {IDC_GIVEN2_INFO, ControlKind::Edit, kInfo, "", 115, 74, 79, 15},
    {IDC_SCOPE_NOTE, ControlKind::Static, kStatic | SS_CENTER, "本版本只支持单姓单名或单姓复名", 218, 60, 190, 9},
    {IDC_FOOTER, ControlKind::Static, kStatic | SS_LEFT, kFooter, 7, 354, 401, 11},
    {IDC_HELP_BUTTON, ControlKind::PushButton, kButton, "帮助", 321, 83, 51, 13},
};

// Caption, size 415 by 366 dialog units, font and point size, then the controls and their count
// taken from the array's size.
const DialogTemplate kNamingDialog = {
    IDD_NAMING_DIALOG, "取名", 415, 366, "宋体", 9, kControls, sizeof kControls / sizeof kControls[0], IDC_HELP_BUTTON,
};

} // namespace

const DialogTemplate* FindDialogTemplate(UINT id) { return id == IDD_NAMING_DIALOG ? &kNamingDialog : nullptr; }
