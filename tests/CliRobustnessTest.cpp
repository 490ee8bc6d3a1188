// naming-cli's reading of actions and its messages and output, in the process. The actions'
// texts are UTF-8, as typed on a terminal; the literals here are GBK.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "ActionLines.h"
#include "CliRun.h"
#include "GbkText.h"
#include "ShownText.h"

using namespace vuvu;

namespace {

std::string U8(const char* gbk) { return GbkToUtf8(gbk); }

std::vector<std::string> Lines(const std::string& input)
{
    std::istringstream in(input);
    std::vector<std::string> lines;
    std::string line;
    while (ReadActionLine(in, line))
        lines.push_back(line);
    return lines;
}

using LinesList = std::vector<std::string>;

TEST(ActionLines, LfCrLfAndCrAloneEachEndALine)
{
    const struct {
        std::string input;
        LinesList lines;
    } cases[] = {
        {"query\nshow\n", {"query", "show"}},
        {"query\r\nshow\r\n", {"query", "show"}},
        {"query\rshow\r", {"query", "show"}},
        {"query\rshow\r\nhelp\nresult", {"query", "show", "help", "result"}},
        {"query\r\rshow", {"query", "", "show"}}, // CR CR: an empty line between
        {"query\n\r\nshow", {"query", "", "show"}},
        {"\n", {""}},
        {"", {}},
        {"result", {"result"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.input), c.lines) << Escaped(c.input);
}

TEST(ShownText, BackslashesAreEscapedSoThatEveryTextShowsApart)
{
    EXPECT_EQ(Escaped("a\\rb"), "a\\\\rb");
    EXPECT_EQ(Escaped("a\rb"), "a\\rb");
    EXPECT_EQ(Escaped("\\\n\r\\n"), "\\\\\\n\\r\\\\n");
    EXPECT_EQ(Escaped(std::string("a\0b", 3)), "a\\0b");
}

TEST(ShownText, QuotedIsOneLineCutAtEightyCharacters)
{
    EXPECT_EQ(Quoted("bogus"), "'bogus'");
    EXPECT_EQ(Quoted("a\nb\\"), "'a\\nb\\\\'");
    EXPECT_EQ(Quoted(std::string(80, 'x')), "'" + std::string(80, 'x') + "'");
    EXPECT_EQ(Quoted(std::string(10000000, 'x')), "'" + std::string(80, 'x') + "'" + U8("…") + " (10000000 bytes)");
    // Characters, not bytes, and never half of one; an escape counts as the two it shows.
    std::string sun = U8("孙");
    std::string eighty;
    for (int i = 0; i < 80; ++i)
        eighty += sun;
    EXPECT_EQ(Quoted(eighty + sun),
              "'" + eighty + "'" + U8("…") + " (" + std::to_string(eighty.size() + 3) + " bytes)");
    EXPECT_EQ(Quoted(std::string(79, 'x') + "\n"), "'" + std::string(79, 'x') + "'" + U8("…") + " (80 bytes)");
    // A continuation byte that no lead byte announced is a character of its own: a line of them
    // is cut as well, and a character takes only the continuation bytes its lead announces.
    EXPECT_EQ(Quoted(std::string(1000, '\x80')), "'" + std::string(80, '\x80') + "'" + U8("…") + " (1000 bytes)");
    EXPECT_EQ(Quoted(sun + std::string(1000, '\x99')),
              "'" + sun + std::string(79, '\x99') + "'" + U8("…") + " (1003 bytes)");
}

struct RunResult {
    int status;
    std::string out, err;
};

RunResult RunInput(const std::string& input, std::ostream* failingOut = nullptr)
{
    CliSession session(CliSession::Output::Utf8);
    std::istringstream in(input);
    std::ostringstream out, err;
    int status = RunCliActions(session, {}, in, failingOut ? *failingOut : out, err);
    return {status, out.str(), err.str()};
}

TEST(CliRun, ShowTellsABackslashFromALineBreak)
{
    // Each text is over two bytes, so the field keeps it. Unescaped, the first two looked alike.
    auto shownGiven1 = [](const std::string& text) {
        CliSession session(CliSession::Output::Utf8);
        std::ostringstream out, err;
        session.Run("type given1 " + text, out, err);
        session.Run("show", out, err);
        std::string shown = out.str();
        std::size_t at = shown.find("\ngiven1\t") + 8;
        return shown.substr(at, shown.find('\n', at) - at);
    };
    EXPECT_EQ(shownGiven1("\\rab"), "\\\\rab");
    EXPECT_EQ(shownGiven1("\rab"), "\\rab");
    EXPECT_EQ(shownGiven1("\\\na"), "\\\\\\na");
    // Single bytes between characters are escaped, a character's bytes never: the trail byte of
    // 匼 is 0x5C, the backslash of ASCII.
    EXPECT_EQ(shownGiven1(U8("孙\\r行")), U8("孙\\\\r行"));
    EXPECT_EQ(shownGiven1(U8("匼\\匼")), U8("匼\\\\匼"));
    EXPECT_EQ(shownGiven1(U8("\r孙\n")), U8("\\r孙\\n"));
    EXPECT_EQ(shownGiven1(U8("匼匼匼")), U8("匼匼匼"));
    EXPECT_EQ(shownGiven1(U8("ab匼c\\")), U8("ab匼c\\\\"));
}

TEST(CliRun, ANulByteIsABadActionAndChangesNothing)
{
    RunResult run = RunInput("type surname " + U8("孙") + std::string(1, '\0') + U8("行者") + "\nshow\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "the show after it does not run";
    EXPECT_EQ(run.err,
              "naming-cli: an action may not hold a NUL byte: 'type surname " + U8("孙") + "\\0" + U8("行者") + "'\n");
}

// Actions saved by Windows' Notepad begin with a byte-order mark, which is no part of the first one.
TEST(CliRun, AByteOrderMarkBeforeTheFirstActionIsSkipped)
{
    RunResult run = RunInput("\xEF\xBB\xBFtype surname " + U8("李") + "\nresult\n");
    EXPECT_EQ(run.status, 0) << run.err;
    RunResult plain = RunInput("type surname " + U8("李") + "\nresult\n");
    EXPECT_EQ(run.out, plain.out);
    // Anywhere else it is what it always was: no action.
    EXPECT_EQ(RunInput("result\n\xEF\xBB\xBFresult\n").status, 2);
}

// A stream buffer whose every write fails, as on a full disk.
class FullDisk : public std::streambuf {
protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliRun, OutputThatCannotBeWrittenFailsTheRun)
{
    FullDisk disk;
    std::ostream full(&disk);
    RunResult quiet = RunInput("type surname " + U8("张") + "\nquery\n", &full);
    EXPECT_EQ(quiet.status, 0) << "actions that print nothing write nothing";
    RunResult shown = RunInput("show\nquery\n", &full);
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.err, "naming-cli: cannot write the output\n");
}

} // namespace
