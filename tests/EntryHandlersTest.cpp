/*
 * Drives the naming dialog through MemoryDialog by typing into a character field, then reads back
 * the field's info control, its text control and the NamingForm members that g_CharacterFields
 * points to. Every test starts from a fresh dialog, so each one starts from the opening state: 孙,
 * 行 and 者, with the double-name box ticked. The field table pairs each field with its two controls
 * and with member pointers into the form, so one loop covers every field. A refused text clears
 * its control, while a text of the wrong length stays in the control and scores zero strokes.
 */
#include <gtest/gtest.h>

#include <string>

#include "CharacterFields.h"
#include "FormControls.h"
#include "MemoryDialog.h"

using namespace vuvu;

namespace {

TEST(EntryHandlers, EachFieldAcceptsOrRefusesWhatIsTyped)
{
    struct Case {
        std::string typed;
        // Per the cases below: a letter asks for a Chinese input method, and a digit or blank,
        // even before a letter as in "1a", asks for a proper character. Two bytes that form no
        // common character (龍, a full-width comma) ask for a common one, and so does the first
        // byte of 孙 alone. More than two bytes is too long, even "a孙".
        const char* info; // nullptr: the field's text for an empty field
        const char* textAfter;
        int strokes;
    };
    const Case cases[] = {
        {"孙", "孙(金)(sun) 10笔", "孙", 10},
        {"馕", "馕(火)(nang) 30笔", "馕", 30},
        {"孙行", "长度异常", "孙行", 0},
        {"abc", "长度异常", "abc", 0},
        {"", nullptr, "", 0},
        {"a", "请转为中文输入法", "", 0},
        {"Z", "请转为中文输入法", "", 0},
        {"1", "请正确输入汉字", "", 0},
        {" ", "请正确输入汉字", "", 0},
        {"a孙", "长度异常", "a孙", 0},
        {"1a", "请正确输入汉字", "", 0},
        {"龍", "请输入常用汉字", "", 0},
        {"，", "请输入常用汉字", "", 0},
        {std::string("孙").substr(0, 1), "请输入常用汉字", "", 0},
    };
    // Each field runs every case on its own new dialog, so no earlier typing affects the result.
    for (const CharacterField& field : g_CharacterFields) {
        for (const Case& c : cases) {
            MemoryDialog dialog;
            dialog.Type(TextControlOf(field), c.typed);
            const NamingForm& form = dialog.Form();
            // Where info is null, the expected text is the field's own emptyText, which can differ
            // from field to field.
            const char* info = c.info ? c.info : field.emptyText;
            EXPECT_EQ(dialog.ControlText(InfoControlOf(field)), info) << field.name << " <- " << c.typed;
            EXPECT_EQ(dialog.ControlText(TextControlOf(field)), c.textAfter) << field.name << " <- " << c.typed;
            // The form's stored text follows the control, so a refusal that clears the control
            // also clears the form's text.
            EXPECT_EQ(form.*field.text, c.textAfter);
            EXPECT_EQ(form.*field.strokes, c.strokes) << field.name << " <- " << c.typed;
        }
    }
}

TEST(EntryHandlers, ARefusalStaysAfterItsFieldIsCleared)
{
    MemoryDialog dialog;
    // Typing "" first puts the empty-field message in place. The refusal must replace it, and then
    // keep it even though the control ends up empty.
    dialog.Type(IDC_SURNAME, "");
    dialog.Type(IDC_SURNAME, "a");
    EXPECT_EQ(dialog.ControlText(IDC_SURNAME), "");
    EXPECT_EQ(dialog.ControlText(IDC_SURNAME_INFO), "请转为中文输入法") << "not replaced by 不可为空";
}

TEST(EntryHandlers, ASecondCharacterMakesTheFieldTooLong)
{
    MemoryDialog dialog;
    dialog.Type(IDC_GIVEN1, "行");
    dialog.Type(IDC_GIVEN1, "行者");
    EXPECT_EQ(dialog.Form().m_strGiven1, "行者");
    EXPECT_EQ(dialog.Form().m_strGiven1Info, "长度异常");
    // A text that is too long scores zero strokes. Typing the single character again brings the
    // count back to 6.
    EXPECT_EQ(dialog.Form().m_nGiven1Strokes, 0);
    dialog.Type(IDC_GIVEN1, "行");
    EXPECT_EQ(dialog.Form().m_nGiven1Strokes, 6);
}

TEST(EntryHandlers, EachFieldIsValidatedOnItsOwnText)
{
    MemoryDialog dialog;
    // Leaving the surname empty and making the second field too long must not change the first
    // field's own info or strokes.
    dialog.Type(IDC_SURNAME, "");
    dialog.Type(IDC_GIVEN2, "abc");
    dialog.Type(IDC_GIVEN1, "行");
    const NamingForm& form = dialog.Form();
    EXPECT_EQ(form.m_strGiven1Info, "行(水)(xing) 6笔");
    EXPECT_EQ(form.m_nGiven1Strokes, 6);
    EXPECT_EQ(form.m_strSurnameInfo, "不可为空");
    EXPECT_EQ(form.m_strGiven2Info, "长度异常");
}

TEST(EntryHandlers, DoubleNameBoxEnablesTheSecondField)
{
    MemoryDialog dialog;
    // The field is cleared first, so 单名 comes from unticking the box and 未取 comes from ticking it
    // again on an empty field.
    dialog.Type(IDC_GIVEN2, "");
    dialog.SetDoubleName(false);
    EXPECT_FALSE(dialog.IsEnabled(IDC_GIVEN2));
    EXPECT_FALSE(dialog.Form().m_bDoubleName);
    EXPECT_EQ(dialog.ControlText(IDC_GIVEN2_INFO), "单名");
    // Type reports false when the control is disabled.
    EXPECT_FALSE(dialog.Type(IDC_GIVEN2, "者")) << "a disabled field takes no typing";
    dialog.SetDoubleName(true);
    EXPECT_TRUE(dialog.IsEnabled(IDC_GIVEN2));
    EXPECT_TRUE(dialog.Form().m_bDoubleName);
    EXPECT_EQ(dialog.ControlText(IDC_GIVEN2_INFO), "未取");
}

TEST(EntryHandlers, DoubleNameBoxKeepsAFilledSecondField)
{
    MemoryDialog dialog;
    // Here the opening 者 stays in the field. Unticking disables the field but keeps its text, info
    // and strokes, and the query still writes a single name, 孙+行.
    dialog.SetDoubleName(false);
    const NamingForm& form = dialog.Form();
    EXPECT_FALSE(dialog.IsEnabled(IDC_GIVEN2));
    EXPECT_FALSE(form.m_bDoubleName);
    EXPECT_EQ(form.m_strGiven2, "者");
    EXPECT_EQ(dialog.ControlText(IDC_GIVEN2_INFO), "者(火)(zhe) 10笔");
    EXPECT_EQ(form.m_nGiven2Strokes, 10);
    dialog.ClickQuery();
    EXPECT_TRUE(form.m_strResult.Bytes().starts_with("孙(常用字)+行(常用字)\r\n")) << "a single name";
}

TEST(EntryHandlers, OpeningStateIsWhatTheHandlersWouldGive)
{
    MemoryDialog opened;
    for (const CharacterField& field : g_CharacterFields) {
        MemoryDialog typed;
        std::string text = opened.ControlText(TextControlOf(field));
        // Each field is emptied first, so the info compared next comes from typing the opening
        // text and not from the dialog's opening state.
        typed.Type(TextControlOf(field), "");
        typed.Type(TextControlOf(field), text);
        EXPECT_EQ(typed.ControlText(InfoControlOf(field)), opened.ControlText(InfoControlOf(field))) << field.name;
        EXPECT_EQ(typed.Form().*field.strokes, opened.Form().*field.strokes) << field.name;
    }
    EXPECT_TRUE(opened.IsDoubleNameTicked());
    EXPECT_TRUE(opened.Form().m_bDoubleName);
    EXPECT_EQ(opened.ControlText(IDC_RESULT), "");
}

} // namespace
