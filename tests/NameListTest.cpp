/*
 * Tests NameList, SourcePlaces and the chosen-name helpers against the output they must match. A
 * NameList is filled by Choose from a NameChoice, then read back in slices through Rows and
 * SourceMarks. The slices are compared with the JSON rows RunNames prints for the same options
 * with --limit 0. WholeName parses a name, and its AnalysisReport must equal the result a
 * CliSession shows after the same name is typed into its form. NameDetailsJson is checked for
 * single, compound and traditional names.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ChosenName.h"
#include "CliSession.h"
#include "GbkText.h"
#include "NameFixture.h"
#include "NameList.h"
#include "NameSearch.h"
#include "NamesCommand.h"
#include "resource.h"

using namespace vuvu;

namespace {

// Turns the GBK literals into UTF-8, as the APIs under test take.
std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

// The arguments are taken by value so they can be converted in place. The appended options ask for
// every name as JSON, the form NameList's rows take.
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
    // Keeps only the lines opening with "{", one per row, and drops their separating commas so
    // that slices compare row by row.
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
    // Each action must succeed. The result is the text of the dialog's IDC_RESULT control
    // afterwards.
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
    // Matches names --chars all with no limit, the arguments used below.
    choice.commonOnly = false;
    choice.limit = 0;
    // Choose returns an empty optional on success.
    ASSERT_FALSE(list.Choose(choice));
    std::vector<std::string> all = RowLines(NamesJson(f.index, {"孙", "--chars", "all"}));
    ASSERT_EQ(list.Count(), all.size());
    ASSERT_GT(all.size(), 3u);
    EXPECT_EQ(RowLines(list.Rows(0, all.size())), all);
    EXPECT_EQ(RowLines(list.Rows(1, 2)), std::vector<std::string>(all.begin() + 1, all.begin() + 3));
    // A slice running past the end is cut to the rows that remain. A start past the end, or a
    // count of zero, gives an empty array.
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
    // The refused choice names the field at fault and empties the list filled by the earlier
    // choice.
    choice.surname = U8("卨");
    std::optional<ChoiceError> error = list.Choose(choice);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, "surname");
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.Rows(0, 5), "[]\n");
}

TEST(NameList, ALongSearchToldHowFarItGot)
{
    NameList list;
    NameChoice choice;
    choice.surname = U8("孙");
    choice.limit = 0;
    std::vector<std::size_t> told;
    // The callback gets the number of names found so far.
    ASSERT_FALSE(list.Choose(choice, [&](std::size_t found) { told.push_back(found); }));
    ASSERT_GT(list.Count(), 2 * NameList::kProgressStep) << "a search long enough to be told of";
    // One call per full step: with a step of S and N names, there are N / S calls (rounded down),
    // at S, 2S and so on.
    ASSERT_EQ(told.size(), list.Count() / NameList::kProgressStep);
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(told[i], (i + 1) * NameList::kProgressStep);
}

// Names drawn from the classics: the rows of names --from, and where each name stands in its line.
TEST(NameList, SourcedRowsAndTheirMarks)
{
    NameList list;
    // The same sources are checked for double and for single names.
    for (const char* length : {"double", "single"}) {
        SCOPED_TRACE(length);
        NameChoice choice;
        choice.surname = U8("孙");
        choice.from = U8("诗经,楚辞");
        choice.doubleName = std::string(length) == "double";
        choice.limit = 0;
        ASSERT_FALSE(list.Choose(choice));
        std::vector<std::string> args{"孙", "--from", "诗经,楚辞"};
        if (!choice.doubleName)
            args.push_back("--single");
        std::vector<std::string> all = RowLines(NamesJson(CharacterIndex::BuiltIn(), args));
        ASSERT_EQ(list.Count(), all.size());
        ASSERT_GT(all.size(), 10u);
        EXPECT_EQ(RowLines(list.Rows(3, 4)), std::vector<std::string>(all.begin() + 3, all.begin() + 7));
        // Each name's characters at its marks in its line, in the name's order.
        std::string rows = list.Rows(0, 40), marks = list.SourceMarks(0, 40);
        // at walks the rows and markAt walks the mark lists, in step with each other.
        std::size_t at = 0, markAt = 0;
        for (int i = 0; i < 40; ++i) {
            std::size_t name = rows.find("\"name\": \"", at) + 9, line = rows.find("\"source_line\": \"", at) + 16;
            // Dropping the first two GBK bytes removes the one-character surname 孙, leaving the
            // given characters.
            std::string given = GbkToUtf8(Utf8ToGbk(rows.substr(name, rows.find('"', name) - name))->substr(2));
            std::string text = *Utf8ToGbk(rows.substr(line, rows.find('"', line) - line));
            at = rows.find('}', line);
            std::size_t open = marks.find('[', markAt + 1), close = marks.find(']', open);
            std::istringstream places(marks.substr(open + 1, close - open - 1));
            markAt = close;
            std::string marked;
            for (std::string place; std::getline(places, place, ',');)
                marked += text.substr(2 * std::stoul(place), 2);
            EXPECT_EQ(GbkToUtf8(marked), given) << GbkToUtf8(text);
        }
    }
    NameChoice plain;
    plain.surname = U8("孙");
    ASSERT_FALSE(list.Choose(plain));
    // Without sources every row has an empty mark list, and a start at the end gives none.
    EXPECT_EQ(list.SourceMarks(0, 3), "[[], [], []]") << "no line, no mark";
    EXPECT_EQ(list.SourceMarks(list.Count(), 3), "[]");
}

TEST(SourcePlaces, TheFirstOfEachInTheLinesOrder)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    // Find's result is dereferenced, so every character used below must be in the index.
    auto at = [&](const char* c) { return index.Find(c); };
    struct Case {
        const char* line;
        const char* given1;
        const char* given2; // nullptr for a single name
        std::vector<std::size_t> places;
    };
    // The places follow the name's order, each the first after the one before. 关关 gives 0 and 1,
    // but 雎 then 关 gives none, because no 关 follows 雎. Likewise 好 then 君 gives none.
    const Case cases[] = {
        {"窈窕淑女", "窈", "窕", {0, 1}}, {"窈窕淑女", "窈", "女", {0, 3}}, {"关关雎鸠", "关", "关", {0, 1}},
        {"关关雎鸠", "雎", "关", {}},     {"君子好逑", "好", "君", {}},     {"窈窕淑女", "淑", nullptr, {2}},
        {"窈窕淑女", "君", nullptr, {}},  {"", "君", nullptr, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SourcePlaces(c.line, *at(c.given1), c.given2 ? at(c.given2) : nullptr), c.places)
            << GbkToUtf8(c.line) << " " << GbkToUtf8(c.given1);
}

TEST(ChosenName, TheReportIsTheFormsAndTheRowJudges)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    auto name = WholeName(U8("孙行者"), index);
    ASSERT_TRUE(name);
    std::string report = AnalysisReport(*name);
    // The report must equal what the form shows after the three characters are typed and queried.
    EXPECT_EQ(report, CliResult({"type surname 孙", "type given1 行", "type given2 者", "query"}));
    EXPECT_TRUE(
        JudgedRow(*name).starts_with(U8("[\n{\"name\": \"孙行者\", \"strokes\": [10, 6, 10], \"heaven\": 11, ")));
    auto single = WholeName(U8("孙行"), index);
    ASSERT_TRUE(single);
    // A single given name is entered with the double option turned off.
    EXPECT_EQ(AnalysisReport(*single), CliResult({"double off", "type surname 孙", "type given1 行", "query"}));
    // The raw bytes are passed unconverted. The others fail as too short, too long, unknown or
    // empty.
    for (const char* bad : {"孙", "孙行者行", "孙卨", "", "\xff\xfe"})
        EXPECT_FALSE(WholeName(bad[0] == '\xff' ? std::string(bad) : U8(bad), index)) << bad;
    // 欧阳修 is a compound surname and a given name, which the form does not hold.
    EXPECT_TRUE(WholeName(U8("欧阳修"), index)->Compound());
}

// A name of a compound surname is read as judge reads it; the form's report is for a single
// surname alone.
TEST(ChosenName, WholeNamesOfEitherSurname)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    struct Case {
        const char* name;
        const char* surname; // nullptr: not a whole name
        const char* given;
    };
    const Case cases[] = {
        {"孙行者", "孙", "行者"},  {"孙行", "孙", "行"},        {"欧阳修", "欧阳", "修"}, {"上官婉儿", "上官", "婉儿"},
        {"欧阳", nullptr, ""},     {"司马光明亮", nullptr, ""}, {"孙", nullptr, ""},      {"孙卨", nullptr, ""},
        {"孙行者行", nullptr, ""}, {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::optional<FullName> name = WholeName(U8(c.name), index);
        ASSERT_EQ(name.has_value(), c.surname != nullptr) << c.name;
        if (!name)
            continue;
        EXPECT_EQ(name->SurnameText(), c.surname);
        EXPECT_EQ(name->Text(), std::string(c.surname) + c.given);
    }

    // A single surname gives a report, and its object opens with the row key.
    std::string single = NameDetailsJson(U8("孙行者"), index);
    EXPECT_NE(single.find(", \"report\": \""), std::string::npos);
    EXPECT_EQ(single.find("\"row\": "), 1u);
    std::string compound = NameDetailsJson(U8("欧阳修"), index);
    EXPECT_TRUE(
        compound.starts_with(U8("{\"row\": {\"name\": \"欧阳修\", \"strokes\": [15, 17, 10], \"heaven\": 32, ")))
        << compound;
    // A compound surname has a row and grids but a null report.
    EXPECT_TRUE(compound.ends_with(", \"report\": null, \"compound\": true, \"favoured\": null}")) << compound;
    // No 1 above a compound surname; 地格 and 外格 take the one below the single given character.
    EXPECT_NE(compound.find("\"column\": [{\"strokes\": 15, \"added\": false}"), std::string::npos) << compound;
    EXPECT_NE(compound.find(U8("{\"grid\": \"外格\", \"number\": 16, \"luck\": \"大吉\", \"members\": [0, 3]}")),
              std::string::npos)
        << compound;
    // A name WholeName refuses gives an empty object.
    EXPECT_EQ(NameDetailsJson(U8("欧阳"), index), "{}");
}

// Beside a birth chart, the analysis says which given characters carry an element it favours:
// 行 水 and 者 火 of 孙行者, 志 火 and 明 火 of 陳志明 (written as the chooser writes it).
TEST(ChosenName, WhichGivenCharactersCarryAFavouredElement)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const std::pair<const char*, const char*> cases[] = {
        {"火土", R"({"elements": "火土", "characters": [{"character": "行", "element": "水", "favoured": false}, )"
                 R"({"character": "者", "element": "火", "favoured": true}], "all": false})"},
        {"水, 火", R"({"elements": "水火", "characters": [{"character": "行", "element": "水", "favoured": true}, )"
                   R"({"character": "者", "element": "火", "favoured": true}], "all": true})"},
        {"", "null"},
        {"风", "null"}, // none of the five
    };
    // "水, 火" is read as 水火. all is true only when every given character is favoured. Empty text,
    // or none of the five elements, gives null.
    for (auto [elements, favoured] : cases) {
        std::string details = NameDetailsJson(U8("孙行者"), index, {}, U8(elements));
        EXPECT_TRUE(details.ends_with(", \"favoured\": " + U8(favoured) + "}")) << details;
    }
    std::string traditional = NameDetailsJson(U8("陈志明"), index, {StrokeCounting::Traditional, true}, U8("金"));
    EXPECT_TRUE(traditional.ends_with(U8(R"("favoured": {"elements": "金", "characters": [{"character": "志", )"
                                         R"("element": "火", "favoured": false}, {"character": "明", "element": "火", )"
                                         R"("favoured": false}], "all": false}})")))
        << traditional;
}

// A name the form does not hold as the chooser counts it, a traditional character's or one
// counted as written, has its row and grids but no report; the report of one it holds is written
// in traditional characters when asked.
TEST(ChosenName, NamesOutsideTheFormAndInTraditionalCharacters)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    // 陳 has its row and 16 strokes, but its report is null.
    std::string traditional = NameDetailsJson(U8("陳志明"), index);
    EXPECT_TRUE(traditional.starts_with(U8("{\"row\": {\"name\": \"陳志明\", \"strokes\": [16, 7, 8], ")))
        << traditional;
    EXPECT_TRUE(traditional.ends_with(", \"report\": null, \"compound\": false, \"favoured\": null}")) << traditional;
    CharacterWay written{StrokeCounting::Written, false};
    EXPECT_TRUE(NameDetailsJson(U8("周杰伦"), index, written)
                    .ends_with(", \"report\": null, \"compound\": false, \"favoured\": null}"))
        << "杰 8 as written, not the form's 12";
    EXPECT_NE(NameDetailsJson(U8("李行"), index, written).find(", \"report\": \""), std::string::npos)
        << "李 7 and 行 6 either way";
    EXPECT_TRUE(NameDetailsJson(U8("孙行"), index, written)
                    .ends_with(", \"report\": null, \"compound\": false, \"favoured\": null}"))
        << "孙 is 6 as written";
    std::string shown = NameDetailsJson(U8("李行"), index, {StrokeCounting::Traditional, true});
    std::size_t report = shown.find(U8("\"report\": \""));
    ASSERT_NE(report, std::string::npos) << shown;
    EXPECT_NE(shown.find(U8("總格"), report), std::string::npos) << shown;
    EXPECT_EQ(shown.find(U8("总格"), report), std::string::npos) << shown;
    EXPECT_NE(shown.find(U8("\"name\": \"李行\"")), std::string::npos) << "the row, in traditional characters";

    // The flag is false when the character or its count is one the form does not hold: 陳 in
    // traditional form, or 杰 counted as written.
    bool form = true;
    EXPECT_EQ(DescribedCharacter(U8("陳"), *CountedCharacters::For(index, {}), &form), U8("陳(金)(chen、zhen) 16笔"));
    EXPECT_FALSE(form);
    EXPECT_EQ(DescribedCharacter(U8("孙"), *CountedCharacters::For(index, {}), &form), U8("孙(金)(sun) 10笔"));
    EXPECT_TRUE(form);
    EXPECT_EQ(DescribedCharacter(U8("杰"), *CountedCharacters::For(index, written), &form), U8("杰(木)(jie) 8笔"));
    EXPECT_FALSE(form);
    // An unknown character is described as empty, and the flag pointer may be left out.
    EXPECT_EQ(DescribedCharacter(U8("卨"), *CountedCharacters::For(index, {})), "");
}

} // namespace
