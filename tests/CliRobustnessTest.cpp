// naming-cli's reading of actions and its messages and output, in the process. The actions'
// texts are UTF-8, as typed on a terminal; the literals here are GBK.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "CliRun.h"
#include "GbkText.h"
#include "InputLines.h"
#include "ShownText.h"
#include "StreamedInput.h"
#include "TestText.h"

using namespace vuvu;

namespace {

std::string U8(const char* gbk) { return GbkToUtf8(gbk); }

std::vector<std::string> Lines(const std::string& input)
{
    std::istringstream in(input);
    InputLines reader(in);
    std::vector<std::string> lines;
    for (InputLine line; reader.Next(line);)
        lines.push_back(line.text);
    return lines;
}

using LinesList = std::vector<std::string>;

TEST(InputLines, LfCrLfAndCrAloneEachEndALine)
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

TEST(InputLines, ALineIsHeldToItsLimitAndCountedWhole)
{
    std::istringstream in("abcdefgh\r\nxy\n\nabcd");
    InputLines reader(in, 4);
    const struct {
        std::string text;
        std::uint64_t length;
    } expected[] = {{"abcd", 8}, {"xy", 2}, {"", 0}, {"abcd", 4}};
    InputLine line;
    for (const auto& e : expected) {
        ASSERT_TRUE(reader.Next(line));
        EXPECT_EQ(line.text, e.text);
        EXPECT_EQ(line.length, e.length);
        EXPECT_EQ(line.Cut(), e.length > e.text.size()) << e.text;
    }
    EXPECT_EQ(line.number, 4u);
    EXPECT_FALSE(reader.Next(line));

    // A line of a gigabyte, made as it is read: held to its limit, its length counted whole,
    // and the line after it read as it is.
    test::LongLine gigabyte("first\n", std::uint64_t(1) << 30, 'a', "\rlast");
    std::istream huge(&gigabyte);
    InputLines hugeLines(huge, 16);
    ASSERT_TRUE(hugeLines.Next(line));
    EXPECT_EQ(line.text, "first");
    ASSERT_TRUE(hugeLines.Next(line));
    EXPECT_EQ(line.text, std::string(16, 'a'));
    EXPECT_EQ(line.length, std::uint64_t(1) << 30);
    EXPECT_LE(line.text.capacity(), 64u) << "the line is not held";
    ASSERT_TRUE(hugeLines.Next(line));
    EXPECT_EQ(line.text, "last");
    EXPECT_EQ(line.number, 3u);
}

TEST(InputLines, AByteOrderMarkIsSkippedAtTheVeryStartOnly)
{
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string input;
        LinesList lines;
    } cases[] = {
        {mark + "query\nshow", {"query", "show"}},
        {mark + "\nshow", {"", "show"}},
        {mark, {""}},
        {"query\n" + mark + "show", {"query", mark + "show"}},
        {mark + mark + "show", {mark + "show"}}, // one mark, then a character of the text
        {" " + mark + "show", {" " + mark + "show"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.input), c.lines) << Escaped(c.input);
    // Handed over a byte at a time, as a slow pipe may, it is the same mark.
    test::TypedPieces typed({"\xEF", "\xBB", "\xBF", "show\n"}, {});
    std::istream in(&typed);
    InputLines reader(in);
    InputLine line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line.text, "show");
}

// What was answered is shown before the reader waits for more, never while input is ready: at
// the start too, when none is.
TEST(InputLines, FlushesBeforeItWaitsOnly)
{
    std::vector<std::string> events;
    test::TypedPieces typed({"query\nshow\n", "result\r\n", "help"}, [&] { events.push_back("arrives"); });
    std::istream in(&typed);
    InputLines reader(in, InputLines::kWhole, [&] { events.push_back("flush"); });
    for (InputLine line; reader.Next(line);)
        events.push_back(line.text);
    EXPECT_EQ(events, (LinesList{"flush", "query", "show", "flush", "arrives", "result", "flush", "arrives", "help"}));
}

TEST(ShownText, WhatATerminalActsOnIsEscaped)
{
    const struct {
        std::string text, escaped, layoutKept;
    } cases[] = {
        {"\x1b[2J\x07", "\\x1b[2J\\x07", "\\x1b[2J\\x07"},
        {"a\tb", "a\\tb", "a\tb"},
        {"\r\n\\", "\\r\\n\\\\", "\r\n\\"},
        {std::string("\x01\x1f\x7f\0", 4), "\\x01\\x1f\\x7f\\0", "\\x01\\x1f\\x7f\\0"},
        {"x\xE2\x80\xAEy", "x\\u202ey", "x\\u202ey"}, // RIGHT-TO-LEFT OVERRIDE
        {"\xE2\x80\xAA\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\x8E\xE2\x80\x8F", "\\u202a\\u2066\\u2069\\u200e\\u200f",
         "\\u202a\\u2066\\u2069\\u200e\\u200f"},
        {"\xC2\x9B"
         "1m",
         "\\u009b1m", "\\u009b1m"}, // the C1 control sequence introducer
        {"\xE2\x80\xA8\xEF\xBB\xBF", "\\u2028\\ufeff", "\\u2028\\ufeff"},
        // Characters next to them stay: the arrows and dashes of U+2010 to U+2027 and U+2030 on.
        {"\xE2\x80\x94\xE2\x80\xA6\xE2\x80\xB0\xE2\x81\xA5", "\xE2\x80\x94\xE2\x80\xA6\xE2\x80\xB0\xE2\x81\xA5",
         "\xE2\x80\x94\xE2\x80\xA6\xE2\x80\xB0\xE2\x81\xA5"},
        {U8("孙行者"), U8("孙行者"), U8("孙行者")},
        // Bytes that are no UTF-8 are no character a terminal reads as one of these.
        {"\xE2\x80", "\xE2\x80", "\xE2\x80"},
        {"\xC2", "\xC2", "\xC2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Escaped(c.text), c.escaped) << Escaped(c.text);
        EXPECT_EQ(LayoutKept(c.text), c.layoutKept) << Escaped(c.text);
    }
    // A message escaped where it was made is not escaped again, and keeps no control either.
    EXPECT_EQ(ActingEscaped("'a\\nb' \x1b\t"), "'a\\nb' \\x1b\\t");
}

TEST(ShownText, QuotedStartShowsSoManyCharactersOfAWholeLength)
{
    EXPECT_EQ(QuotedStart("abc", 3, 20), "'abc'");
    EXPECT_EQ(QuotedStart("abc", 1000, 20), "'abc'" + U8("…") + " (1000 bytes)");
    EXPECT_EQ(QuotedStart(std::string(30, 'a'), 30, 20), "'" + std::string(20, 'a') + "'" + U8("…") + " (30 bytes)");
    std::string sun = U8("孙");
    EXPECT_EQ(QuotedStart(sun + sun + sun, 9, 2), "'" + sun + sun + "'" + U8("…") + " (9 bytes)");
    // An escape counts as the characters it shows.
    EXPECT_EQ(QuotedStart("a\x1b", 2, 4), "'a'" + U8("…") + " (2 bytes)");
    EXPECT_EQ(QuotedStart("a\x1b", 2, 5), "'a\\x1b'");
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
    // A TAB in a value would make a third cell of its line, an ESC act on the terminal.
    EXPECT_EQ(shownGiven1("\tab"), "\\tab");
    EXPECT_EQ(shownGiven1("\x1b[2Jab"), "\\x1b[2Jab");
    EXPECT_EQ(shownGiven1(U8("孙\x7f行")), U8("孙\\x7f行"));
}

TEST(CliRun, ResultEscapesWhatActsOnATerminalAndKeepsItsLayout)
{
    auto result = [](const std::vector<std::string>& actions) {
        CliSession session(CliSession::Output::Utf8);
        std::ostringstream out, err;
        for (const std::string& action : actions)
            EXPECT_TRUE(session.Run(action, out, err)) << action << ": " << err.str();
        out.str({});
        session.Run("result", out, err);
        return std::pair(out.str(), GbkToUtf8(session.Dialog().Form().m_strResult.Bytes()));
    };
    // The report of a name, lines and tabs and all, exactly as the form holds it.
    auto [plain, form] = result({"type surname " + U8("李"), "query"});
    EXPECT_NE(form.find("\r\n\t"), std::string::npos) << "the report has lines and tabs";
    EXPECT_EQ(plain, form);
    // A typed text that the report repeats loses its escape sequence and its bell.
    auto [hostile, held] = result({"type surname \x1b]0;title\x07", "query"});
    ASSERT_NE(held.find("\x1b]0;title\x07"), std::string::npos) << "the report repeats what was typed";
    EXPECT_EQ(hostile.find('\x1b'), std::string::npos);
    EXPECT_EQ(hostile.find('\x07'), std::string::npos);
    EXPECT_NE(hostile.find("\\x1b]0;title\\x07"), std::string::npos);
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
    // Anywhere else it is no action, and the message says what the invisible character is.
    RunResult later = RunInput("result\n\xEF\xBB\xBFresult\n");
    EXPECT_EQ(later.status, 2);
    EXPECT_EQ(later.err, "naming-cli: an action may not hold a byte-order mark (U+FEFF) but at the very start of "
                         "the input: '\\ufeffresult'\n");
}

// A line longer than any action is refused without being held, after the actions before it ran.
TEST(CliRun, ALineLongerThanAnyActionIsRefusedUnheld)
{
    test::LongLine huge("show\ntype given1 ", std::uint64_t(1) << 28, 'a', "\nshow\n");
    std::istream in(&huge);
    CliSession session(CliSession::Output::Utf8);
    std::ostringstream out, err;
    EXPECT_EQ(RunCliActions(session, {}, in, out, err), 2);
    EXPECT_EQ(SplitLines(out.str(), "\n").size(), 11u) << "the first show ran, the last did not";
    EXPECT_EQ(err.str(), "naming-cli: an action may be at most 16777216 bytes: 'type given1 " + std::string(68, 'a') +
                             "'" + U8("…") + " (268435468 bytes)\n");
    // One of 16 MB is an action still: its text is too long for a name, not for the form.
    std::string longest = "type given1 " + std::string(kLongestAction - 12, 'a') + "\nshow\n";
    EXPECT_EQ(RunInput(longest).status, 0);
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
