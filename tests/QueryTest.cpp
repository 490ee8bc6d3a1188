/*
 * Drives MemoryDialog as a user would and checks what ClickQuery writes into the form and the
 * result control. Fill types the three fields and sets the double-name box; each test then reads
 * Form() and ControlText. The cases cover which QueryMode the filled fields and the box select,
 * the refusals and the order they are checked in, that a query replaces the whole result, that
 * repeating a candidate list gives the same text, and that the other controls keep their text.
 * After each query ReportBuffer::Outstanding must be 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "MemoryDialog.h"
#include "Query.h"
#include "ReportBuffer.h"
#include "TestText.h"
#include "resource.h"

using namespace vuvu;

namespace {

std::string FirstLine(const MemoryDialog& dialog)
{
    // The result's lines are ended by CRLF; with none, find gives npos and the whole text is
    // taken.
    std::string result(dialog.Form().m_strResult.Bytes());
    return result.substr(0, result.find("\r\n"));
}

struct Fields {
    const char* surname;
    const char* given1;
    const char* given2;
    bool doubleName;
};

// Sets the fields as a user would: the box first, then each field typed whole.
void Fill(MemoryDialog& dialog, const Fields& f)
{
    // The box is set only after typing, so every field is typed under the same box state whatever
    // the case.
    dialog.SetDoubleName(true);
    dialog.Type(IDC_SURNAME, f.surname);
    dialog.Type(IDC_GIVEN1, f.given1);
    dialog.Type(IDC_GIVEN2, f.given2);
    dialog.SetDoubleName(f.doubleName);
}

TEST(Query, ChoosesTheModeFromTheFilledFieldsAndTheBox)
{
    struct Case {
        Fields fields;
        QueryMode mode;
        const char* firstLine;
    };
    // With the box off the second given field plays no part: empty, one character or two, the mode
    // follows the first given field alone.
    const Case cases[] = {
        {{"孙", "", "", false}, QueryMode::SingleNameCandidates, "单名可用字如下:"},
        {{"孙", "", "者", false}, QueryMode::SingleNameCandidates, "单名可用字如下:"},
        {{"孙", "行", "", false}, QueryMode::SingleNameAnalysis, "孙(常用字)+行(常用字)"},
        {{"孙", "行", "者", false}, QueryMode::SingleNameAnalysis, "孙(常用字)+行(常用字)"},
        {{"孙", "行", "者者", false}, QueryMode::SingleNameAnalysis, "孙(常用字)+行(常用字)"},
        {{"孙", "", "", true}, QueryMode::SurnameOnlyCandidates, "先按照姓氏的笔画提供第一个字的可用参考如下:"},
        {{"孙", "", "者", true}, QueryMode::FirstCharacterCandidates, "名<第一个字>可用字如下:"},
        {{"孙", "行", "", true}, QueryMode::SecondCharacterCandidates, "名<第二个字>可用字如下:"},
        {{"孙", "行", "者", true}, QueryMode::DoubleNameAnalysis, "孙(常用字)+行(常用字)+者(常用字)"},
    };
    for (const Case& c : cases) {
        MemoryDialog dialog;
        Fill(dialog, c.fields);
        EXPECT_EQ(ChooseQueryMode(dialog.Form()), c.mode) << c.firstLine;
        dialog.ClickQuery();
        EXPECT_EQ(FirstLine(dialog), c.firstLine);
        EXPECT_EQ(dialog.ControlText(IDC_RESULT), dialog.Form().m_strResult.Bytes());
        // Zero outstanding means every report buffer the query took was given back.
        EXPECT_EQ(ReportBuffer::Outstanding(), 0);
    }
}

TEST(Query, RefusesOverlongFieldsAndAMissingSurnameInThatOrder)
{
    struct Case {
        Fields fields;
        const char* result;
    };
    // Length is checked before the surname: an empty surname with an overlong given field gives
    // the length message. With the box off the message shows the second given field as "/".
    const Case cases[] = {
        {{"孙", "行", "abc", true}, "长度错误，请正确输入姓名的每个字：孙+行+abc"},
        {{"孙", "行者", "者", false}, "长度错误，请正确输入姓名的每个字：孙+行者+/"},
        {{"孙行", "行", "", true}, "长度错误，请正确输入姓名的每个字：孙行+行+"},
        {{"", "行者", "", true}, "长度错误，请正确输入姓名的每个字：+行者+"},
        {{"", "行", "者", true}, "请输入姓氏！"},
        {{"", "", "", false}, "请输入姓氏！"},
    };
    for (const Case& c : cases) {
        MemoryDialog dialog;
        Fill(dialog, c.fields);
        // A refused query may change only the result, so the other fields are compared with this
        // copy.
        NamingForm before = dialog.Form();
        dialog.ClickQuery();
        const NamingForm& after = dialog.Form();
        EXPECT_EQ(after.m_strResult, c.result);
        EXPECT_EQ(dialog.ControlText(IDC_RESULT), c.result);
        EXPECT_EQ(after.m_strSurname, before.m_strSurname);
        EXPECT_EQ(after.m_strGiven1Info, before.m_strGiven1Info);
        EXPECT_EQ(after.m_nGiven1Strokes, before.m_nGiven1Strokes);
        EXPECT_EQ(after.m_nGiven2Strokes, before.m_nGiven2Strokes);
        EXPECT_EQ(ReportBuffer::Outstanding(), 0);
    }
}

TEST(Query, ReplacesTheWholeResultEachTime)
{
    MemoryDialog dialog;
    // Surname 孙 by default with both given fields empty lists candidates, a long text; the refused
    // surname after it must replace that text, not add to it.
    dialog.Type(IDC_GIVEN1, "");
    dialog.Type(IDC_GIVEN2, "");
    dialog.ClickQuery();
    EXPECT_GT(dialog.Form().m_strResult.GetLength(), 10000);
    dialog.Type(IDC_SURNAME, "孙孙");
    dialog.ClickQuery();
    EXPECT_EQ(dialog.ControlText(IDC_RESULT), "长度错误，请正确输入姓名的每个字：孙孙++");
}

TEST(Query, ACandidateListTwiceGivesTheSameTextTwice)
{
    for (bool doubleName : {true, false}) {
        MemoryDialog dialog;
        dialog.Type(IDC_GIVEN1, "");
        dialog.SetDoubleName(doubleName);
        dialog.ClickQuery();
        std::string first(dialog.Form().m_strResult.Bytes());
        // Listing candidates leaves the first given stroke count at 31, and the second click must
        // give the same text despite it.
        EXPECT_EQ(dialog.Form().m_nGiven1Strokes, 31) << "the trial count is left behind";
        dialog.ClickQuery();
        EXPECT_EQ(dialog.Form().m_strResult.Bytes(), first);
        EXPECT_GT(first.size(), 1000u);
    }
}

TEST(Query, LeavesTheOtherControlsAsTheyWere)
{
    MemoryDialog dialog;
    dialog.ClickQuery();
    EXPECT_EQ(dialog.ControlText(IDC_SURNAME), "孙");
    EXPECT_EQ(dialog.ControlText(IDC_GIVEN1_INFO), "行(水)(xing) 6笔");
    EXPECT_EQ(dialog.ControlText(IDC_GIVEN2_INFO), "者(火)(zhe) 10笔");
}

} // namespace
