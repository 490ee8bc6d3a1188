#include <gtest/gtest.h>

#include <sstream>

#include "ChosenName.h"
#include "CliSession.h"
#include "GbkText.h"
#include "NameFixture.h"
#include "NameList.h"
#include "NamesCommand.h"
#include "resource.h"

using namespace vuvu;

namespace {

std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

std::string NamesJson(const CharacterIndex& index, std::vector<std::string> args)
{
    for (std::string& a : args)
        a = U8(a);
    args.insert(args.end(), {"--format", "json", "--limit", "0"});
    std::ostringstream out, err;
    EXPECT_EQ(RunNames(args, false, out, err, index), 0) << err.str();
    return out.str();
}

// The JSON rows of a names output, one text each.
std::vector<std::string> RowLines(const std::string& json)
{
    std::vector<std::string> rows;
    std::istringstream lines(json);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{"))
            rows.push_back(line.back() == ',' ? line.substr(0, line.size() - 1) : line);
    return rows;
}

// The result text of naming-cli's actions, GBK.
std::string CliResult(const std::vector<std::string>& actions)
{
    CliSession session(CliSession::Output::Gbk);
    std::ostringstream out, err;
    for (const std::string& action : actions)
        EXPECT_TRUE(session.Run(U8(action), out, err)) << err.str();
    return session.Dialog().ControlText(IDC_RESULT);
}

// Any slice of the list holds the rows names prints at those places.
TEST(NameList, SlicesAreTheRowsOfNames)
{
    NameFixture f;
    NameList list(f.index);
    NameChoice choice;
    choice.surname = U8("孙");
    choice.commonOnly = false;
    choice.limit = 0;
    ASSERT_FALSE(list.Choose(choice));
    std::vector<std::string> all = RowLines(NamesJson(f.index, {"孙", "--chars", "all"}));
    ASSERT_EQ(list.Count(), all.size());
    ASSERT_GT(all.size(), 3u);
    EXPECT_EQ(RowLines(list.Rows(0, all.size())), all);
    EXPECT_EQ(RowLines(list.Rows(1, 2)), std::vector<std::string>(all.begin() + 1, all.begin() + 3));
    EXPECT_EQ(RowLines(list.Rows(all.size() - 1, 10)), std::vector<std::string>{all.back()}) << "cut at the end";
    EXPECT_EQ(list.Rows(all.size() + 5, 10), "[]\n");
    EXPECT_EQ(list.Rows(0, 0), "[]\n");
}

TEST(NameList, ARefusedChoiceHoldsNoName)
{
    NameFixture f;
    NameList list(f.index);
    NameChoice choice;
    choice.surname = U8("孙");
    ASSERT_FALSE(list.Choose(choice));
    EXPECT_GT(list.Count(), 0u);
    choice.surname = U8("龍");
    std::optional<ChoiceError> error = list.Choose(choice);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, "surname");
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Rows(0, 5), "[]\n");
}

TEST(ChosenName, TheReportIsTheFormsAndTheRowJudges)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    auto name = NameEntries(U8("孙行者"), index);
    ASSERT_TRUE(name);
    std::string report = AnalysisReport(*name);
    EXPECT_EQ(report, CliResult({"type surname 孙", "type given1 行", "type given2 者", "query"}));
    EXPECT_TRUE(
        JudgedRow(*name).starts_with(U8("[\n{\"name\": \"孙行者\", \"strokes\": [10, 6, 10], \"heaven\": 11, ")));
    auto single = NameEntries(U8("孙行"), index);
    ASSERT_TRUE(single);
    EXPECT_EQ(AnalysisReport(*single), CliResult({"double off", "type surname 孙", "type given1 行", "query"}));
    for (const char* bad : {"孙", "孙行者行", "孙龍", "", "\xff\xfe", "欧阳修"})
        EXPECT_FALSE(NameEntries(bad[0] == '\xff' ? std::string(bad) : U8(bad), index)) << bad;
}

} // namespace
