// naming-cli judge against hostile lists of names: options among the names, lines of any size
// and end, byte-order marks and control characters, and input that arrives as it is typed.
// The literals here are GBK; the names given to judge are UTF-8.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GbkText.h"
#include "JudgeCommand.h"
#include "NameCommands.h"
#include "StreamedInput.h"
#include "TestText.h"

using namespace vuvu;

namespace {

std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

struct Judged {
    int status;
    std::string out, err;
};

Judged Judge(const std::vector<std::string>& args, std::streambuf& input)
{
    std::istream in(&input);
    std::ostringstream out, err;
    int status = RunJudge(args, false, in, out, err);
    return {status, out.str(), err.str()};
}

Judged Judge(const std::vector<std::string>& args, const std::string& input = "")
{
    std::stringbuf buffer(input);
    return Judge(args, buffer);
}

// Each row's first two fields, the name and its strokes, in UTF-8.
std::vector<std::string> NamesAndStrokes(const std::string& tsv)
{
    std::vector<std::string> lines = SplitLines(tsv, "\n"), rows;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (!lines[i].empty())
            rows.push_back(lines[i].substr(0, lines[i].find('\t', lines[i].find('\t') + 1)));
    return rows;
}

const std::string kSun = U8("孙行者\t10,6,10"), kSunWritten = U8("孙行者\t6,6,10"), kLi = U8("李白\t7,5");

TEST(JudgeInput, OptionsComeBeforeTheNamesAndDashDashEndsThem)
{
    const std::string sun = U8("孙行者"), li = U8("李白");
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::vector<std::string> rows;
        std::string err;
    } cases[] = {
        {{"--strokes=written", sun}, "", 0, {kSunWritten}, ""},
        {{"--strokes", "written", "--", sun}, "", 0, {kSunWritten}, ""},
        // A list handed over by xargs: its line that looks like an option recounts nothing.
        {{sun, "--strokes=written", li},
         "",
         1,
         {kSun, kLi},
         "naming-cli: judge: name 2: '--strokes=written' is no name, and options come before the names (-- ends "
         "them)\n"},
        {{"--", "--strokes=written"},
         "",
         1,
         {},
         "naming-cli: judge: name 1: has 17 characters; a name is a surname and one or two given characters "
         "(--strokes=written)\n"},
        {{"--", "-"}, sun + "\n", 0, {kSun}, ""},
        // - is no name: the options after it are read, as they always were.
        {{"-", "--strokes", "written"}, sun + "\n", 0, {kSunWritten}, ""},
        // A line of standard input is a name, whatever it begins with.
        {{"-"},
         "--strokes=written\n" + sun + "\n",
         1,
         {kSun},
         "naming-cli: judge: line 1: has 17 characters; a name is a surname and one or two given characters "
         "(--strokes=written)\n"},
        {{"--bogus", sun},
         "",
         2,
         {},
         "naming-cli: judge: unknown option '--bogus' (--format, --strokes, --traditional, --gbk; options come "
         "before the names, and -- ends them)\n"},
        {{"--", "-x\x1b"}, "", 1, {}, "naming-cli: judge: name 1: '-' is not a Chinese character (-x\\x1b)\n"},
    };
    for (const auto& c : cases) {
        Judged judged = Judge(c.args, c.input);
        EXPECT_EQ(judged.status, c.status) << testing::PrintToString(c.args) << judged.err;
        EXPECT_EQ(NamesAndStrokes(judged.out), c.rows) << testing::PrintToString(c.args);
        EXPECT_EQ(judged.err, c.err) << testing::PrintToString(c.args);
    }
}

TEST(JudgeInput, HelpIsAnOptionOnlyBeforeTheNames)
{
    auto run = [](const std::vector<std::string>& args) {
        std::istringstream in;
        std::ostringstream out, err;
        std::optional<int> status = RunNameCommand(args, false, in, out, err);
        return std::pair(status, out.str());
    };
    EXPECT_EQ(run({"judge", "--help"}), std::pair(std::optional<int>(0), NameCommandsUsage()));
    EXPECT_EQ(run({"judge", "--format", "json", "-", "-h"}).first, 0);
    EXPECT_EQ(run({"judge", U8("孙行者"), "--help"}).first, 1) << "a name, which cannot be judged";
    EXPECT_EQ(run({"judge", "--", "--help"}).first, 1);
    EXPECT_EQ(run({"judge", "--format", "--help"}).first, 2) << "the value of --format";
}

// A line longer than any name is refused from its first bytes: the gigabyte is never held, and
// the names after it are judged.
TEST(JudgeInput, ALineOfAGigabyteIsRefusedWithoutBeingHeld)
{
    test::LongLine gigabyte(U8("孙行者\n"), std::uint64_t(1) << 30, 'a', U8("\n李白\n"));
    Judged judged = Judge({"-"}, gigabyte);
    EXPECT_EQ(judged.status, 1);
    EXPECT_EQ(NamesAndStrokes(judged.out), (std::vector<std::string>{kSun, kLi}));
    EXPECT_EQ(judged.err, "naming-cli: judge: line 2: longer than any name: '" + std::string(20, 'a') + "'" + U8("…") +
                              " (1073741824 bytes)\n");

    // The same of an argument, and of a line of blanks and a long name: at most 20 characters
    // quoted, escaped.
    Judged argument = Judge({U8("孙") + std::string(100, 'x')});
    EXPECT_EQ(argument.err, U8("naming-cli: judge: name 1: longer than any name: '孙") + std::string(19, 'x') + "'" +
                                U8("…") + " (103 bytes)\n");
    Judged padded = Judge({"-"}, std::string(2000, ' ') + "\x1b" + std::string(100, 'y') + "\n");
    EXPECT_EQ(padded.err, "naming-cli: judge: line 1: longer than any name: '\\x1b" + std::string(16, 'y') + "'" +
                              U8("…") + " (101 bytes)\n");
    // Blanks around a name are no part of its length.
    EXPECT_EQ(Judge({"-"}, std::string(500, ' ') + U8("孙行者") + std::string(500, '\t') + "\n").status, 0);
}

TEST(JudgeInput, EveryLineEndEndsAName)
{
    Judged judged = Judge({"-"}, U8("孙行者\r李白\r\n孙行者\n\r李白"));
    EXPECT_EQ(judged.status, 0) << judged.err;
    EXPECT_EQ(NamesAndStrokes(judged.out), (std::vector<std::string>{kSun, kLi, kSun, kLi}));
}

TEST(JudgeInput, AByteOrderMarkAfterTheStartIsNamed)
{
    const std::string mark = "\xEF\xBB\xBF";
    Judged judged = Judge({"-"}, mark + U8("孙行者\n") + mark + U8("李白\n"));
    EXPECT_EQ(judged.status, 1);
    EXPECT_EQ(NamesAndStrokes(judged.out), (std::vector<std::string>{kSun}));
    EXPECT_EQ(judged.err, U8("naming-cli: judge: line 2: holds a byte-order mark (U+FEFF), which only the very start "
                             "of the input may have (\\ufeff李白)\n"));
    EXPECT_EQ(Judge({mark + U8("李白")}).status, 1) << "an argument is no start of the input";
}

// A message shows what was given with every control character escaped: a list of names could
// otherwise clear the screen, retitle the window or turn the rest of the line around.
TEST(JudgeInput, MessagesHoldNoControlCharacter)
{
    Judged judged = Judge({"-", "\x1b]0;x\x07" + U8("孙")},
                          "\x1b[2J" + U8("孙行者\n孙") + "\xE2\x80\xAE" + U8("行\n") + "\x01\t\xC2\x9B\n");
    EXPECT_EQ(judged.status, 1);
    for (char c : judged.err)
        EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) << judged.err;
    EXPECT_EQ(judged.err.find("\xE2\x80\xAE"), std::string::npos);
    EXPECT_EQ(judged.err.find("\xC2\x9B"), std::string::npos);
    const std::string rule = "; a name is a surname and one or two given characters (";
    EXPECT_EQ(judged.err, "naming-cli: judge: line 1: has 7 characters" + rule + "\\x1b[2J" + U8("孙行者") +
                              ")\n"
                              "naming-cli: judge: line 2: '\\u202e' cannot be written in GBK\n"
                              "naming-cli: judge: line 3: '\\u009b' cannot be written in GBK\n"
                              "naming-cli: judge: name 2: has 7 characters" +
                              rule + "\\x1b]0;x\\x07" + U8("孙") + ")\n");
}

// One who types names sees each name's row before typing the next; a file is answered in large
// writes.
TEST(JudgeInput, ARowIsShownBeforeTheNextLineIsAwaited)
{
    std::ostringstream out, err;
    std::vector<std::string> seen;
    test::TypedPieces typed({U8("孙行者\n"), U8("孙\n"), U8("李白\n")}, [&] { seen.push_back(out.str() + err.str()); });
    std::istream in(&typed);
    EXPECT_EQ(RunJudge({"-"}, false, in, out, err), 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find(kSun), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("line 2: has 1 character"), std::string::npos) << seen[1];
    EXPECT_EQ(seen[1].find(kLi), std::string::npos);
}

} // namespace
