/*
 * Drives a CliSession one action at a time and checks whether each action succeeds, what it
 * prints, and the dialog form it leaves behind, read through session.Dialog().Form(). Act gives
 * every action its own output and error streams, so an outcome holds only that action's text. A
 * fresh session starts from a form of 孙 行者 with the double name on, which show prints one key and
 * value a line. A refused action must print nothing to out, write exactly one error line, and
 * leave show's output unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "CliSession.h"
#include "GbkText.h"
#include "HelpText.h"

using namespace vuvu;

namespace {

struct Outcome {
    bool ok;
    std::string out;
    std::string err;
};

// New streams per call keep one action's output from leaking into the next outcome.
Outcome Act(CliSession& session, const std::string& action)
{
    std::ostringstream out, err;
    bool ok = session.Run(action, out, err);
    return {ok, out.str(), err.str()};
}

// The actions' own texts are UTF-8, as typed on a terminal.
std::string U8(const char* gbk) { return GbkToUtf8(gbk); }

TEST(CliSession, ShowPrintsTheWholeFormOneKeyALine)
{
    CliSession session(CliSession::Output::Utf8);
    Outcome shown = Act(session, "show");
    EXPECT_TRUE(shown.ok);
    EXPECT_EQ(shown.out, "double\ton\nsurname\t" + U8("孙") + "\ngiven1\t" + U8("行") + "\ngiven2\t" + U8("者") +
                             "\nresult\t\nsurname_info\t" + U8("孙(金)(sun) 10笔") + "\ngiven1_info\t" +
                             U8("行(水)(xing) 6笔") + "\ngiven2_info\t" + U8("者(火)(zhe) 10笔") +
                             "\nsurname_strokes\t10\ngiven1_strokes\t6\ngiven2_strokes\t10\n");
}

TEST(CliSession, ActionsReachTheHandlers)
{
    CliSession session(CliSession::Output::Utf8);
    EXPECT_TRUE(Act(session, "type surname " + U8("张")).ok);
    EXPECT_EQ(session.Dialog().Form().m_nSurnameStrokes, 11);
    EXPECT_TRUE(Act(session, "clear given2").ok);
    EXPECT_EQ(session.Dialog().Form().m_strGiven2Info, "未取");
    // Everything after the field name is the value, blanks included, so "a b" is stored whole.
    EXPECT_TRUE(Act(session, "type given1 a b").ok);
    EXPECT_EQ(session.Dialog().Form().m_strGiven1, "a b") << "blanks belong to the text";
    // A type with no text empties the field, and its info then reads 未取 as after clear.
    EXPECT_TRUE(Act(session, "type given1").ok);
    EXPECT_EQ(session.Dialog().Form().m_strGiven1Info, "未取");
    EXPECT_TRUE(Act(session, "double off").ok);
    EXPECT_FALSE(session.Dialog().Form().m_bDoubleName);
    EXPECT_TRUE(Act(session, "query").ok);
    EXPECT_TRUE(Act(session, "result").out.starts_with(U8("单名可用字如下:")));
    EXPECT_TRUE(Act(session, "help").ok);
    // After help, result prints the help text converted to UTF-8, so help fills the result field.
    EXPECT_EQ(Act(session, "result").out, U8(g_szHelpText));
    Outcome shown = Act(session, "show");
    EXPECT_NE(shown.out.find("\\r\\n"), std::string::npos) << "line breaks are escaped in show";
}

TEST(CliSession, PrintsGbkBytesWhenAsked)
{
    CliSession session(CliSession::Output::Gbk);
    Act(session, "query");
    // With Gbk output the result is the form's own bytes, unconverted; the literal 孙(常用字) in this
    // source is GBK too.
    EXPECT_EQ(Act(session, "result").out, std::string(session.Dialog().Form().m_strResult.Bytes()));
    EXPECT_TRUE(Act(session, "result").out.starts_with("孙(常用字)"));
}

TEST(CliSession, AGbkTextOfANonGbkCharacterHoldsAQuestionMark)
{
    CliSession session(CliSession::Output::Utf8);
    // The emoji has no GBK form, so it reaches the field as '?', which the surname handler
    // rejects, leaving the field empty.
    Act(session, "type surname \xF0\x9F\x98\x80"); // an emoji
    EXPECT_EQ(session.Dialog().Form().m_strSurname, "");
    EXPECT_EQ(session.Dialog().Form().m_strSurnameInfo, "请正确输入汉字") << "it reached the field as '?'";
}

TEST(CliSession, RefusesABadActionAndChangesNothing)
{
    const char* bad[] = {
        "frobnicate",
        "type",
        "type middle "
        "\xE5\xAD\x99",
        "type surname \xFF\xFE",
        "clear",
        "clear given9",
        "clear given1 x",
        "double",
        "double maybe",
        "query now",
        "",
    };
    // Each bad action gets a fresh session, so the show taken before it is its only baseline.
    for (const char* action : bad) {
        CliSession session(CliSession::Output::Utf8);
        std::string before = Act(session, "show").out;
        Outcome outcome = Act(session, action);
        EXPECT_FALSE(outcome.ok) << action;
        EXPECT_TRUE(outcome.out.empty()) << action;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << action;
        EXPECT_EQ(Act(session, "show").out, before) << action;
    }
    CliSession session(CliSession::Output::Utf8);
    Act(session, "double off");
    // With the double name off, given2 refuses typed text.
    EXPECT_FALSE(Act(session, "type given2 " + U8("者")).ok) << "given2 is disabled";
}

} // namespace
