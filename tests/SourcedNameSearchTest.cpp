/*
 * Tests FindSourcedNames. Of the names FindNames lists for a query, it keeps those whose given
 * characters some poem line holds in order, not necessarily side by side, and gives each one the
 * index of its first such line and the number of lines that hold it. The first test checks fixed
 * results on a small fixture text. The second rebuilds the expected list by brute force on real
 * lines, walking FindNames' output in its order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EveryNameQuery.h"
#include "NameFixture.h"
#include "NameSearch.h"

namespace {

using vuvu::CharacterIndex;
using vuvu::DictionaryEntry;
using vuvu::FindNames;
using vuvu::FindSourcedNames;
using vuvu::FoundName;
using vuvu::NameQuery;
using vuvu::PoemLine;
using vuvu::SourcedName;

// Keeps every line ForEachPoemLine yields, in order, so an index into this vector is the line
// number the results report.
std::vector<PoemLine> LinesOf(std::string_view text)
{
    std::vector<PoemLine> lines;
    vuvu::ForEachPoemLine(text, [&](const PoemLine& l) { lines.push_back(l); });
    return lines;
}

// "given name@first line/lines"
std::vector<std::string> Shown(const std::vector<SourcedName>& names)
{
    std::vector<std::string> shown;
    // given2 is null for a one-character name, which then shows a single character before the "@".
    for (const SourcedName& n : names)
        shown.push_back(std::string(n.name.given1->character) +
                        (n.name.given2 ? std::string(n.name.given2->character) : "") + "@" + std::to_string(n.line) +
                        "/" + std::to_string(n.lineCount));
    return shown;
}

// The fixture's passing names are those of NameSearchTest, in its order: 玉行 行君 行丁, then
// 行玉 君行 玉丁; of one character 行 玉 君. The lines give each of them, 君丁 and 玉玉 (which fail
// a grid) and 龍, which the dictionary has not got.
TEST(FindSourcedNames, TheFixturesNamesWithTheirLines)
{
    NameFixture f;
    const std::string text = "测\t甲\t\n行君丁\n玉行玉\n测\t乙\t某\n君行\n行君\n龍玉丁\n";
    std::vector<PoemLine> lines = LinesOf(text);
    // Only the five lines without tabs count, numbered 0 to 4: 行君丁, 玉行玉, 君行, 行君, 龍玉丁.
    ASSERT_EQ(lines.size(), 5u);
    struct Case {
        const char* what;
        NameQuery query;
        std::vector<std::string> names;
    };
    // Each case starts from EveryNameQuery with the 孙 entry, and its lambda changes only the
    // fields that case names.
    auto query = [&](auto change) { return EveryNameQuery(f.Entry("孙"), change); };
    const Case cases[] = {
        {"two given characters: 行君 in lines 0 and 3, not next to each other in line 0 for 行丁",
         query([](NameQuery&) {}),
         {"玉行@1/1", "行君@0/2", "行丁@0/1", "行玉@1/1", "君行@2/1", "玉丁@4/1"}},
        {"one given character: 行 in four lines",
         query([](NameQuery& q) { q.doubleName = false; }),
         {"行@0/4", "玉@1/2", "君@0/3"}},
        {"the first fixed",
         query([&](NameQuery& q) { q.first = f.Entry("行"); }),
         {"行君@0/2", "行丁@0/1", "行玉@1/1"}},
        {"the second fixed", query([&](NameQuery& q) { q.second = f.Entry("丁"); }), {"行丁@0/1", "玉丁@4/1"}},
        {"the filters still hold",
         query([](NameQuery& q) { q.excluded = {"玉"}; }),
         {"行君@0/2", "行丁@0/1", "君行@2/1"}},
        {"for a girl", query([](NameQuery& q) { q.girl = true; }), {"行丁@0/1", "玉丁@4/1"}},
        {"a limit", query([](NameQuery& q) { q.limit = 2; }), {"玉行@1/1", "行君@0/2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(FindSourcedNames(f.index, c.query, lines)), c.names) << c.what;
    // With no lines, no name is given, whatever FindNames lists.
    EXPECT_TRUE(FindSourcedNames(f.index, query([](NameQuery&) {}), {}).empty()) << "no line, no name";
}

// On the real lines: a name is listed exactly when it passes (FindNames lists it) and some line
// holds its characters in order; in FindNames' order, with the first such line and their number.
TEST(FindSourcedNames, ListsEveryPassingNameThatALineGivesInOrder)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    std::vector<PoemLine> lines;
    vuvu::ForEachPoemLine(vuvu::PoetryLinesText(), [&](const PoemLine& l) {
        // Only lines of 诗经 and 楚辞 are kept, which bounds the pairwise search below.
        if (l.work == "诗经" || l.work == "楚辞")
            lines.push_back(l);
    });
    struct Case {
        const char* what;
        NameQuery query;
    };
    auto query = [&](auto change) { return EveryNameQuery(index.Find("孙"), change); };
    const Case cases[] = {
        {"of 木 and 水", query([](NameQuery& q) {
             q.elements = {"木", "水"};
         })},
        {"varied tones, 三才, for a girl", query([](NameQuery& q) {
             q.variedTones = true;
             q.sancai = true;
             q.girl = true;
             q.elements = {"火", "土"};
         })},
        {"one character, the whole dictionary, all words", query([](NameQuery& q) {
             q.doubleName = false;
             q.commonOnly = false;
             q.allWords = true;
         })},
        {"the first fixed", query([&](NameQuery& q) { q.first = index.Find("君"); })},
        {"the compound surname 欧阳", query([&](NameQuery& q) {
             q.surname = index.Find("欧");
             q.surname2 = index.Find("阳");
             q.elements = {"金"};
         })},
    };
    for (const Case& c : cases) {
        // Every name that some line gives, with its first line and lines, found plainly.
        std::map<std::pair<const DictionaryEntry*, const DictionaryEntry*>, std::pair<std::size_t, std::size_t>> given;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            std::vector<const DictionaryEntry*> chars;
            // Steps two bytes at a time, one character per step. Characters the index lacks are
            // skipped, so a pair can span them.
            for (std::size_t i = 0; i + 1 < lines[k].line.size(); i += 2)
                if (const DictionaryEntry* e = index.Find(lines[k].line.substr(i, 2)))
                    chars.push_back(e);
            // Holds each pair of this line once, so a line that gives a pair twice adds one to its
            // count, not two.
            std::map<std::pair<const DictionaryEntry*, const DictionaryEntry*>, bool> here;
            for (std::size_t i = 0; i < chars.size(); ++i) {
                if (!c.query.doubleName)
                    here[{chars[i], nullptr}] = true;
                // Every pair with i < j, adjacent or not, the way 行丁 is found in 行君丁.
                for (std::size_t j = i + 1; c.query.doubleName && j < chars.size(); ++j)
                    here[{chars[i], chars[j]}] = true;
            }
            for (const auto& [name, yes] : here) {
                // k only grows, so the first line that gives a name stays its first line, and
                // later lines only add to the count.
                auto [at, added] = given.try_emplace(name, k, 1);
                if (!added)
                    ++at->second.second;
            }
        }
        std::vector<std::string> expected;
        // Filtering FindNames' list keeps its order and its verdicts, so only the line search is
        // compared with FindSourcedNames.
        for (const FoundName& n : FindNames(index, c.query))
            if (auto at = given.find({n.given1, n.given2}); at != given.end())
                expected.push_back(std::string(n.given1->character) +
                                   (n.given2 ? std::string(n.given2->character) : "") + "@" +
                                   std::to_string(at->second.first) + "/" + std::to_string(at->second.second));
        std::vector<std::string> listed = Shown(FindSourcedNames(index, c.query, lines));
        // Each case must yield some name, so an empty listing cannot pass by matching an empty
        // expectation.
        EXPECT_FALSE(expected.empty()) << c.what;
        EXPECT_EQ(listed, expected) << c.what << ": " << listed.size() << " listed, " << expected.size() << " expected";
    }
}

} // namespace
