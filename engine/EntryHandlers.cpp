/*
 * Checks one character field while it is typed and keeps the form and the view in step. Each
 * change handler copies the view into the form, checks its field through the field's table row,
 * and writes the form back. The 复名 handler enables or disables the second field and, when that
 * field is empty, sets its description.
 */
#include "EntryHandlers.h"

#include "StrokeDict.h"

namespace vuvu {

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Leaves the field accepted, too long (kept, "长度异常") or empty (with the reason it was refused).
void CheckField(NamingForm& form, const CharacterField& field)
{
    CString& text = form.*field.text;
    CString& info = form.*field.info;
    int& strokes = form.*field.strokes;

    // The count is reset first, so every refusal leaves 0 and only a dictionary hit with a nonzero
    // count leaves a count.
    strokes = 0;
    int length = text.GetLength();
    // The length is in bytes and a GBK character takes two, so more than two means more than one
    // character; that text stays in the box.
    if (length > 2) {
        info = "长度异常";
        return;
    }
    if (length == 0) {
        info = field.emptyText;
        return;
    }
    unsigned char first = static_cast<unsigned char>(text.GetAt(0));
    // A first byte below 0x80 is ASCII, not a GBK lead byte. A letter suggests switching the input
    // method, and the text is cleared.
    if (first < 0x80) {
        info = IsAsciiLetter(first) ? "请转为中文输入法" : "请正确输入汉字";
        text.Empty();
        return;
    }
    const char* hit = FindEntry(text.GetString(), static_cast<std::size_t>(length));
    if (!hit) {
        info = "请输入常用汉字";
        text.Empty();
        return;
    }
    char description[kDescriptionBufferSize];
    // DescribeEntry fills both the buffer and the stroke count. A count of 0 counts as a tool
    // failure, and the text is dropped.
    DescribeEntry(description, hit, strokes);
    if (strokes == 0) {
        text.Empty();
        info = "工具异常";
        return;
    }
    info = description; // the format "%s": the buffer's text as it stands
}

} // namespace

void OnChangeField(NamingForm& form, NamingView& view, const CharacterField& field)
{
    // Reading first picks up the newly typed text; WriteForm then shows a cleared text or the new
    // description.
    view.ReadForm();
    CheckField(form, field);
    view.WriteForm();
}

void OnChangeSurname(NamingForm& form, NamingView& view) { OnChangeField(form, view, SurnameField()); }
void OnChangeGiven1(NamingForm& form, NamingView& view) { OnChangeField(form, view, Given1Field()); }
void OnChangeGiven2(NamingForm& form, NamingView& view) { OnChangeField(form, view, Given2Field()); }

void OnDoubleName(NamingForm& form, NamingView& view)
{
    bool checked = view.IsDoubleNameTicked();
    view.EnableGiven2(checked);
    form.m_bDoubleName = checked;
    // A second character that is already typed keeps its own description; only an empty field gets
    // 未取 or 单名.
    if (!form.m_strGiven2.IsEmpty())
        return;
    form.m_strGiven2Info = checked ? "未取" : "单名";
    view.WriteForm();
}

} // namespace vuvu
