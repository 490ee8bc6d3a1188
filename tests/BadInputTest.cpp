// Bad input through the driver: each text reaches the field as the dialog would convert it.
#include <gtest/gtest.h>

#include <sstream>

#include "BadInputCases.h"
#include "CliSession.h"
#include "GbkText.h"
#include "ShownText.h"

using namespace vuvu;

namespace {

TEST(BadInput, EachFieldRefusesOrKeepsWhatTheDriverTypes)
{
    // Each field is tried with every case, and each run gets a new session so that no case sees
    // the state another one left.
    for (const char* field : {"surname", "given1", "given2"}) {
        for (const BadInputCase& c : kBadInputCases) {
            CliSession session(CliSession::Output::Utf8);
            std::ostringstream out, err;
            ASSERT_TRUE(session.Run(std::string("type ") + field + " " + Utf8Of(c.text), out, err)) << err.str();
            std::ostringstream shown;
            session.Run("show", shown, err);
            std::string show = shown.str();
            std::string info = Utf8Of(c.info);
            // show escapes what it shows: a TAB in a value would make a third cell of its line.
            std::string kept = c.kept ? Escaped(Utf8Of(c.text)) : "";
            // The search pattern starts and ends with a newline so it must match a whole line;
            // without the newline, "given1" would also match the start of "given1_info".
            EXPECT_NE(show.find(std::string("\n") + field + "_info\t" + info + "\n"), std::string::npos)
                << field << " <- " << Utf8Of(c.text) << "\n"
                << show;
            EXPECT_NE(show.find(std::string("\n") + field + "\t" + kept + "\n"), std::string::npos)
                << field << " <- " << Utf8Of(c.text);
            EXPECT_NE(show.find(std::string("\n") + field + "_strokes\t0\n"), std::string::npos);
        }
    }
}

TEST(BadInput, AMegabytePasteIsTooLongAtOnce)
{
    CliSession session(CliSession::Output::Utf8);
    std::ostringstream out, err;
    std::string huge;
    // Pieces are appended until the text reaches at least 1 << 20 bytes, one mebibyte, mixing tabs
    // with characters.
    for (int i = 0; huge.size() < 1 << 20; ++i)
        huge += i % 2 ? "孙" : "a\t";
    ASSERT_TRUE(session.Run("type surname " + GbkToUtf8(huge), out, err));
    session.Run("query", out, err);
    const NamingForm& form = session.Dialog().Form();
    EXPECT_EQ(form.m_strSurnameInfo, "长度异常");
    // The field keeps every byte of the paste even though its description reports a bad length.
    EXPECT_EQ(form.m_strSurname.Bytes(), huge);
    EXPECT_EQ(form.m_nSurnameStrokes, 0);
    EXPECT_TRUE(form.m_strResult.Bytes().starts_with("长度错误，请正确输入姓名的每个字：a\t孙a\t孙"));
    // The untouched given-name field keeps its description, so an overlong surname changes nothing
    // but itself.
    EXPECT_EQ(form.m_strGiven1Info, "行(水)(xing) 6笔") << "nothing else changes";
}

} // namespace
