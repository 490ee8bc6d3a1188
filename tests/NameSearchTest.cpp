#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EveryNameQuery.h"
#include "FullName.h"
#include "GbkText.h"
#include "NameFixture.h"
#include "NameJudge.h"
#include "NameOrder.h"
#include "NameSearch.h"
#include "NameSound.h"
#include "Namesakes.h"
#include "Sancai.h"
#include "StandardCharacters.h"

namespace {

using vuvu::CharacterIndex;
using vuvu::DictionaryEntry;
using vuvu::FindNames;
using vuvu::FoundName;
using vuvu::NameQuery;

std::vector<std::string> GivenNames(const std::vector<FoundName>& names)
{
    std::vector<std::string> texts;
    for (const FoundName& name : names)
        texts.push_back(std::string(name.given1->character) + (name.given2 ? std::string(name.given2->character) : ""));
    return texts;
}

// The fixture by hand, with 孙 (10): of the counts 2, 5, 6 and 7 these pairs pass, with their
// 大吉 grids (天格 11 among them) and 女性寡运 grids:
//   6+2 (人16 地8 总18 外3): 5; 6+5 (16 11 21 6): 4, 总21; 6+7 (16 13 23 8): 5, 总23;
//   5+6 (15 11 21 7): 5, 总21; 5+2 (15 7 17 3): 4; 7+6 (17 13 23 7): 4, 总23.
// Every other pair fails: a first character of 2 makes 人格 12, and 地格 is 9, 10, 12 or 14.
// With the whole dictionary 孙 may be a given character too, when all words are asked for:
// 5+10 (15 15 25 11): 5; 7+10 (17 17 27 11): 2; 6+10 makes 地格 16 and 总格 26, 10 first makes
// 人格 20.
// Within a level, by the name use of the less used character, then of the other (玉 5; 君, 行
// and 羽 3; 丁 1; 孙 0): 玉行 (3, 5) before 行君 (3, 3) before 行丁 (1, 3). Where both uses are
// equal, by common-list rank (君 行 丁 玉, then 孙 and 羽 in GBK order): 玉行 before 玉羽.
TEST(FindNames, TheFixturesPassingNamesInOrder)
{
    NameFixture f;
    struct Case {
        const char* what;
        NameQuery query;
        std::vector<std::string> names;
    };
    auto query = [&](auto change) { return EveryNameQuery(f.Entry("孙"), change); };
    const Case cases[] = {
        {"two given characters", query([](NameQuery&) {}), {"玉行", "行君", "行丁", "行玉", "君行", "玉丁"}},
        {"the whole dictionary: 羽 after the common characters of the same use, 孙 the surname left out",
         query([](NameQuery& q) { q.commonOnly = false; }),
         {"玉行", "玉羽", "行君", "羽君", "行丁", "羽丁", "行玉", "羽玉", "君行", "君羽", "玉丁"}},
        {"the whole dictionary and all words: 孙, used in no name, last of its level",
         query([](NameQuery& q) {
             q.commonOnly = false;
             q.allWords = true;
         }),
         {"玉行", "玉羽", "行君", "羽君", "行丁", "羽丁", "玉孙", "行玉", "羽玉", "君行", "君羽", "玉丁", "君孙"}},
        {"for a girl", query([](NameQuery& q) { q.girl = true; }), {"行丁", "玉丁"}},
        {"elements 木 and 水",
         query([](NameQuery& q) {
             q.elements = {"木", "水"};
         }),
         {"玉行", "行君", "行玉", "君行"}},
        {"行 excluded", query([](NameQuery& q) { q.excluded = {"行"}; }), {"玉丁"}},
        {"first fixed: only the second counts",
         query([&](NameQuery& q) { q.first = f.Entry("行"); }),
         {"行君", "行丁", "行玉"}},
        {"second fixed", query([&](NameQuery& q) { q.second = f.Entry("行"); }), {"玉行", "君行"}},
        {"a fixed character is not filtered",
         query([&](NameQuery& q) {
             q.first = f.Entry("行");
             q.elements = {"木"};
         }),
         {"行君", "行玉"}},
        // 行 (16 7 16): 4; 玉 (15 6 15): 3; 君 (17 8 17): 2; 丁 (12 3 12) fails.
        {"one given character", query([](NameQuery& q) { q.doubleName = false; }), {"行", "玉", "君"}},
        {"limit within the first level", query([](NameQuery& q) { q.limit = 2; }), {"玉行", "行君"}},
        {"limit across levels", query([](NameQuery& q) { q.limit = 4; }), {"玉行", "行君", "行丁", "行玉"}},
        {"limit within a use group: 玉羽 ties 玉行 on both uses",
         query([](NameQuery& q) {
             q.commonOnly = false;
             q.limit = 1;
         }),
         {"玉行"}},
        {"limit beyond the names",
         query([](NameQuery& q) { q.limit = 50; }),
         {"玉行", "行君", "行丁", "行玉", "君行", "玉丁"}},
        {"limit with one given character",
         query([](NameQuery& q) {
             q.doubleName = false;
             q.limit = 1;
         }),
         {"行"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GivenNames(FindNames(f.index, c.query)), c.names) << c.what;
}

// With 丁 on the list of characters that no one names a child with, its names go, unless all
// words are asked for; a fixed 丁 stays, as a fixed character is never filtered.
TEST(FindNames, LeavesOutTheListedCharactersUnlessAllWordsAreAsked)
{
    std::string dictionary = NameFixtureDictionary(), common = NameFixtureCommonList(), use = NameFixtureNameUse();
    CharacterIndex index(dictionary, common, use, "丁 中 不宜 dīng 天干第四\n");
    NameQuery q;
    q.surname = index.Find("孙");
    q.limit = 0;
    EXPECT_EQ(GivenNames(FindNames(index, q)), (std::vector<std::string>{"玉行", "行君", "行玉", "君行"}));
    q.allWords = true;
    EXPECT_EQ(GivenNames(FindNames(index, q)),
              (std::vector<std::string>{"玉行", "行君", "行丁", "行玉", "君行", "玉丁"}));
    q.allWords = false;
    q.doubleName = false;
    q.commonOnly = false;
    EXPECT_EQ(GivenNames(FindNames(index, q)), (std::vector<std::string>{"行", "羽", "玉", "君"}))
        << "孙 left out as the surname's own character";
}

// A character outside the national list of standard characters is never chosen, unless the
// family asks for it; a fixed one stays.
TEST(FindNames, LeavesOutTheCharactersOutsideTheStandardListUnlessAsked)
{
    std::string dictionary = NameFixtureDictionary(), common = NameFixtureCommonList(), use = NameFixtureNameUse();
    CharacterIndex index(dictionary, common, use, "");
    vuvu::StandardCharacters standard("丁 1 1\n君 2 1\n孙 1 1\n行 1 1\n玉 0 1\n羽 3 0\n");
    NameQuery q;
    q.surname = index.Find("孙");
    q.standard = &standard;
    q.limit = 0;
    EXPECT_EQ(GivenNames(FindNames(index, q)), (std::vector<std::string>{"行君", "行丁", "君行"}));
    q.standardOnly = false;
    EXPECT_EQ(GivenNames(FindNames(index, q)),
              (std::vector<std::string>{"玉行", "行君", "行丁", "行玉", "君行", "玉丁"}));
    q.standardOnly = true;
    q.first = index.Find("玉");
    EXPECT_EQ(GivenNames(FindNames(index, q)), (std::vector<std::string>{"玉行", "玉丁"}));
}

TEST(FindNames, ASurnameThatTheSearchCannotUseFindsNothing)
{
    NameFixture f;
    NameQuery query;
    EXPECT_TRUE(FindNames(f.index, query).empty()) << "no surname";
    query.surname = f.Entry("孙");
    query.elements = {"金"};
    EXPECT_TRUE(FindNames(f.index, query).empty()) << "no chosen character";
}

// The order of the search (NameOrder) on the name's chosen characters: both the same one when
// only one is chosen.
using OrderKey = vuvu::NameKey;

OrderKey KeyOf(const NameQuery& q, const FoundName& name, int veryLuckyGrids)
{
    const DictionaryEntry* g2 = name.given2;
    const DictionaryEntry* chosen[2];
    int count = 0;
    if (name.given1 != q.first)
        chosen[count++] = name.given1;
    if (g2 && g2 != q.second)
        chosen[count++] = g2;
    vuvu::FullName full;
    full.surname[0] = q.surname;
    full.surname[1] = q.surname2;
    full.given[0] = name.given1;
    full.given[1] = name.given2;
    return vuvu::NameOrder::KeyOf(q, veryLuckyGrids, *chosen[0], *chosen[count - 1],
                                  vuvu::NameOrder::WholeValue(q, full));
}

vuvu::FullName FullNameOf(const NameQuery& q, const FoundName& name)
{
    vuvu::FullName full;
    full.surname[0] = q.surname;
    full.surname[1] = q.surname2;
    full.given[0] = name.given1;
    full.given[1] = name.given2;
    return full;
}

OrderKey KeyOf(const NameQuery& q, const FoundName& name)
{
    return KeyOf(q, name, vuvu::JudgeFullName(FullNameOf(q, name)).veryLuckyGrids);
}

// The filters of the whole name, from the name's own sound and 三才.
bool SoundsAndSancaiPass(const NameQuery& q, const vuvu::FullName& name, const vuvu::NameJudgement& j)
{
    vuvu::NameSound sound = vuvu::SoundOf(name);
    int last = sound.syllables[sound.length - 1].tone;
    return !(q.variedTones && sound.sameTone) && !(q.sancai && vuvu::SancaiOf(j.grids).Overcomes()) &&
           !(q.endTone == vuvu::EndTone::Level && !vuvu::IsLevelTone(last)) &&
           !(q.endTone == vuvu::EndTone::Oblique && !vuvu::IsObliqueTone(last));
}

bool Chosen(const NameQuery& q, const DictionaryEntry& e)
{
    auto has = [](const std::vector<std::string_view>& texts, std::string_view t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    using vuvu::NameGender;
    bool otherSex = (q.gender == NameGender::Boy && e.gender == NameGender::Girl) ||
                    (q.gender == NameGender::Girl && e.gender == NameGender::Boy);
    return (!q.commonOnly || e.Common()) &&
           (!q.standardOnly || (q.standard ? *q.standard : vuvu::StandardCharacters::BuiltIn()).Listed(e.character)) &&
           (q.elements.empty() || has(q.elements, e.element)) && !has(q.excluded, e.character) && !otherSex &&
           (q.allWords || (!e.Unfit() && e.character != q.surname->character &&
                           !(q.surname2 && e.character == q.surname2->character)));
}

// Every name of the chosen characters, judged one by one and sorted by the plain order.
std::vector<FoundName> EveryPassingName(const CharacterIndex& index, const NameQuery& q)
{
    std::vector<const DictionaryEntry*> chosen;
    for (const DictionaryEntry& e : index.Entries())
        if (Chosen(q, e))
            chosen.push_back(&e);
    std::vector<const DictionaryEntry*> firsts = q.first ? std::vector{q.first} : chosen;
    std::vector<const DictionaryEntry*> seconds = q.second ? std::vector{q.second} : chosen;
    if (!q.doubleName)
        seconds = {nullptr};
    std::vector<std::pair<OrderKey, FoundName>> keyed;
    using vuvu::NameGender;
    for (const DictionaryEntry* a : firsts)
        for (const DictionaryEntry* b : seconds) {
            // With no sex asked, never a boy's character and a girl's in one name.
            if (q.gender == NameGender::Either && b &&
                ((a->gender == NameGender::Boy && b->gender == NameGender::Girl) ||
                 (a->gender == NameGender::Girl && b->gender == NameGender::Boy)))
                continue;
            vuvu::FullName name = FullNameOf(q, {a, b});
            vuvu::NameJudgement j = vuvu::JudgeFullName(name);
            if (j.passes && !(q.girl && j.widowGrid) && SoundsAndSancaiPass(q, name, j))
                keyed.emplace_back(KeyOf(q, {a, b}), FoundName{a, b});
        }
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<FoundName> names;
    for (const auto& [key, name] : keyed)
        names.push_back(name);
    return names;
}

bool SameNames(const std::vector<FoundName>& a, const std::vector<FoundName>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const FoundName& x, const FoundName& y) {
        return x.given1 == y.given1 && x.given2 == y.given2;
    });
}

// On the real data: the search lists exactly the names that pass its filters, in the plain
// order, and a limit keeps the beginning of that list.
TEST(FindNames, ListsEveryPassingNameOfTheRealDataInOrder)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const DictionaryEntry* sun = index.Find("孙");
    ASSERT_NE(sun, nullptr);
    struct Case {
        const char* what;
        NameQuery query;
    };
    auto query = [&](auto change) { return EveryNameQuery(sun, change); };
    const Case cases[] = {
        {"two given characters of element 木", query([](NameQuery& q) { q.elements = {"木"}; })},
        {"of 火 and 土, for a girl, some excluded", query([](NameQuery& q) {
             q.elements = {"火", "土"};
             q.girl = true;
             q.excluded = {"明", "丽", "火"};
         })},
        {"one given character, the whole dictionary", query([](NameQuery& q) {
             q.doubleName = false;
             q.commonOnly = false;
         })},
        {"the first fixed, the whole dictionary", query([&](NameQuery& q) {
             q.first = index.Find("行");
             q.commonOnly = false;
         })},
        {"the second fixed, for a girl", query([&](NameQuery& q) {
             q.second = index.Find("者");
             q.girl = true;
         })},
        // The sound and 三才 filters: every name listed has the properties, every name left out
        // lacks one.
        {"varied tones and 三才, of element 金", query([](NameQuery& q) {
             q.elements = {"金"};
             q.variedTones = true;
             q.sancai = true;
         })},
        {"ending in a level tone, of 水, for a girl", query([](NameQuery& q) {
             q.elements = {"水"};
             q.endTone = vuvu::EndTone::Level;
             q.girl = true;
         })},
        {"one given character in an oblique tone, varied, the whole dictionary", query([](NameQuery& q) {
             q.doubleName = false;
             q.commonOnly = false;
             q.endTone = vuvu::EndTone::Oblique;
             q.variedTones = true;
         })},
        {"the first fixed, varied tones and 三才", query([&](NameQuery& q) {
             q.first = index.Find("三");
             q.variedTones = true;
             q.sancai = true;
         })},
        {"the compound surname 欧阳, varied tones and 三才, of 土", query([&](NameQuery& q) {
             q.surname = index.Find("欧");
             q.surname2 = index.Find("阳");
             q.elements = {"土"};
             q.variedTones = true;
             q.sancai = true;
         })},
        {"the compound surname 司马, one given character: neither 司 nor 马 chosen", query([&](NameQuery& q) {
             q.surname = index.Find("司");
             q.surname2 = index.Find("马");
             q.doubleName = false;
         })},
        {"the compound surname 尉迟 (yù chí), the second fixed, ending level", query([&](NameQuery& q) {
             q.surname = index.Find("尉");
             q.surname2 = index.Find("迟");
             q.second = index.Find("平");
             q.endTone = vuvu::EndTone::Level;
             q.variedTones = true;
         })},
        {"all words, element 金", query([](NameQuery& q) {
             q.allWords = true;
             q.elements = {"金"};
         })},
        {"one given character, all words", query([](NameQuery& q) {
             q.doubleName = false;
             q.allWords = true;
         })},
        // Boy or girl: no character of the other's, and those that lean the asked way first.
        {"a boy's name of 木 and 水", query([](NameQuery& q) {
             q.gender = vuvu::NameGender::Boy;
             q.elements = {"木", "水"};
         })},
        {"a girl's name of 火 and 金, with 女性寡运 left out", query([](NameQuery& q) {
             q.gender = vuvu::NameGender::Girl;
             q.girl = true;
             q.elements = {"火", "金"};
         })},
        {"a girl's name, one given character, the whole dictionary", query([](NameQuery& q) {
             q.gender = vuvu::NameGender::Girl;
             q.doubleName = false;
             q.commonOnly = false;
         })},
        {"a boy's name, the second fixed to a girl's character (a fixed one keeps its marks)", query([&](NameQuery& q) {
             q.gender = vuvu::NameGender::Boy;
             q.second = index.Find("婷");
         })},
        {"no sex asked, the first fixed to a boy's character: no girl's character beside it",
         query([&](NameQuery& q) { q.first = index.Find("浩"); })},
        {"no sex asked, the second fixed to a girl's character, ending level", query([&](NameQuery& q) {
             q.second = index.Find("婷");
             q.endTone = vuvu::EndTone::Level;
         })},
        {"no sex asked, varied tones, of 木 and 火: never a boy's and a girl's character together",
         query([](NameQuery& q) {
             q.elements = {"木", "火"};
             q.variedTones = true;
         })},
        {"a girl's name of 水, the first fixed to a boy's character (a fixed one keeps its marks)",
         query([&](NameQuery& q) {
             q.gender = vuvu::NameGender::Girl;
             q.first = index.Find("明");
             q.elements = {"水"};
         })},
    };
    for (const Case& c : cases) {
        std::vector<FoundName> all = FindNames(index, c.query);
        std::vector<FoundName> expected = EveryPassingName(index, c.query);
        EXPECT_FALSE(expected.empty()) << c.what;
        EXPECT_TRUE(SameNames(all, expected))
            << c.what << ": " << all.size() << " names, " << expected.size() << " pass";
        for (std::size_t limit : {std::size_t{1}, std::size_t{7}, std::size_t{100}, all.size() / 3}) {
            NameQuery limited = c.query;
            limited.limit = limit;
            std::vector<FoundName> first(all.begin(),
                                         all.begin() + static_cast<std::ptrdiff_t>(std::min(limit, all.size())));
            EXPECT_TRUE(SameNames(FindNames(index, limited), first)) << c.what << ", limit " << limit;
        }
    }
}

// Every common character with every other: all the names listed pass and are in order, and as
// many are listed as there are passing pairs of characters.
TEST(FindNames, ListsAsManyNamesAsPassAmongAllCommonCharacters)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    NameQuery query;
    query.surname = index.Find("孙");
    query.limit = 0;
    std::vector<FoundName> all = FindNames(index, query);

    vuvu::NameJudgement judged[31][31] = {};
    for (int a = 1; a <= 30; ++a)
        for (int b = 1; b <= 30; ++b)
            judged[a][b] = vuvu::JudgeName(query.surname->strokes, a, b, true);
    // The chosen characters' counts by their lean; a boy's and a girl's never stand together.
    using vuvu::NameGender;
    std::vector<int> strokes[3];
    for (const DictionaryEntry& e : index.Entries())
        if (e.Common() && !e.Unfit() && &e != query.surname)
            strokes[static_cast<int>(e.gender)].push_back(e.strokes);
    auto mixed = [](int a, int b) {
        return (a == static_cast<int>(NameGender::Boy) && b == static_cast<int>(NameGender::Girl)) ||
               (a == static_cast<int>(NameGender::Girl) && b == static_cast<int>(NameGender::Boy));
    };
    std::size_t passing = 0;
    for (int sa = 0; sa < 3; ++sa)
        for (int sb = 0; sb < 3; ++sb)
            for (int a : strokes[sa])
                for (int b : strokes[sb])
                    passing += !mixed(sa, sb) && judged[a][b].passes;
    EXPECT_EQ(all.size(), passing);

    bool allPass = true, ordered = true, common = true, once = true;
    const std::size_t entries = index.Entries().size();
    std::vector<bool> listed(entries * entries);
    OrderKey previous{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        const vuvu::NameJudgement& j = judged[all[i].given1->strokes][all[i].given2->strokes];
        allPass = allPass && j.passes &&
                  !mixed(static_cast<int>(all[i].given1->gender), static_cast<int>(all[i].given2->gender));
        common = common && all[i].given1->Common() && all[i].given2->Common() && !all[i].given1->Unfit() &&
                 !all[i].given2->Unfit() && all[i].given1 != query.surname && all[i].given2 != query.surname;
        OrderKey key = KeyOf(query, all[i], j.veryLuckyGrids);
        ordered = ordered && (i == 0 || previous < key);
        previous = key;
        std::size_t pair = static_cast<std::size_t>(all[i].given1 - index.Entries().data()) * entries +
                           static_cast<std::size_t>(all[i].given2 - index.Entries().data());
        once = once && !listed[pair];
        listed[pair] = true;
    }
    EXPECT_TRUE(allPass);
    EXPECT_TRUE(common);
    EXPECT_TRUE(ordered);
    EXPECT_TRUE(once) << "no name is listed twice";

    for (std::size_t limit : {std::size_t{100}, std::size_t{100000}}) {
        query.limit = limit;
        std::vector<FoundName> first(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(limit));
        EXPECT_TRUE(SameNames(FindNames(index, query), first)) << "limit " << limit;
    }
}

// A famous person's name is offered, after every other name of its judgement, whatever the limit,
// single or double, drawn from the classics or not.
TEST(FindNames, AFamousPersonsNameComesAfterTheOthersOfItsJudgement)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const vuvu::Namesakes& namesakes = vuvu::Namesakes::BuiltIn();
    // Two-character names narrowed to a few thousand by an element and the sound and 三才 filters,
    // each with a famous person's name among them.
    const std::pair<const char*, const char*> searches[] = {{"李", "水"}, {"王", "金"}, {"刘", "木"}};
    for (auto [surname, element] : searches)
        for (bool doubleName : {false, true}) {
            NameQuery q;
            q.surname = index.Find(surname);
            q.doubleName = doubleName;
            q.limit = 0;
            if (doubleName) {
                q.elements = {element};
                q.sancai = true;
                q.variedTones = true;
                q.endTone = vuvu::EndTone::Level;
            }
            std::vector<FoundName> all = FindNames(index, q);
            std::size_t famous = 0;
            for (std::size_t i = 0; i < all.size(); ++i) {
                vuvu::FullName name = FullNameOf(q, all[i]);
                bool person = namesakes.Person(name);
                famous += person ? 1 : 0;
                if (i + 1 == all.size())
                    break;
                int level = vuvu::JudgeFullName(name).veryLuckyGrids;
                vuvu::FullName next = FullNameOf(q, all[i + 1]);
                if (person && vuvu::JudgeFullName(next).veryLuckyGrids == level) {
                    ASSERT_TRUE(namesakes.Person(next))
                        << GbkToUtf8(name.Text()) << " before " << GbkToUtf8(next.Text()) << " of its judgement";
                }
            }
            EXPECT_GT(famous, 0u) << surname << (doubleName ? " double" : " single");
            for (std::size_t limit : {std::size_t{30}, std::size_t{400}, std::size_t{3000}}) {
                q.limit = limit;
                std::vector<FoundName> first(all.begin(),
                                             all.begin() + static_cast<std::ptrdiff_t>(std::min(limit, all.size())));
                EXPECT_TRUE(SameNames(FindNames(index, q), first)) << surname << ", limit " << limit;
            }
        }
}

// The first page of the twenty most common surnames, for a boy, a girl or either, single and
// double, holds no character that no one names a child with, nor the surname's own, nor one of
// the other sex's; each of its characters is one that names use today and has its meaning.
TEST(FindNames, TheFirstHundredNamesOfTheCommonSurnamesAreNamesAParentWouldGive)
{
    using vuvu::NameGender;
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const char* surnames[] = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周",
                              "徐", "孙", "马", "朱", "胡", "郭", "何", "高", "林", "罗"};
    for (const char* surname : surnames)
        for (NameGender gender : {NameGender::Either, NameGender::Boy, NameGender::Girl})
            for (bool doubleName : {true, false}) {
                NameQuery q;
                q.surname = index.Find(surname);
                ASSERT_NE(q.surname, nullptr) << surname;
                q.doubleName = doubleName;
                q.gender = gender;
                q.girl = gender == NameGender::Girl;
                std::vector<FoundName> names = FindNames(index, q);
                for (const FoundName& name : names) {
                    NameGender second = name.given2 ? name.given2->gender : NameGender::Either;
                    EXPECT_FALSE((name.given1->gender == NameGender::Boy && second == NameGender::Girl) ||
                                 (name.given1->gender == NameGender::Girl && second == NameGender::Boy))
                        << surname << " " << name.given1->character << ": a boy's character and a girl's in one name";
                }
                // 罗's 天格 21 carries 女性寡运: no girl's name passes under it.
                bool widowed = q.girl && std::string_view(surname) == "罗";
                EXPECT_EQ(names.size(), widowed ? 0u : 100u) << surname;
                for (const FoundName& name : names)
                    for (const DictionaryEntry* c : {name.given1, name.given2})
                        if (c) {
                            std::string what = std::string(surname) + " " + std::string(c->character);
                            EXPECT_FALSE(c->Unfit()) << what;
                            EXPECT_NE(c, q.surname) << what;
                            EXPECT_LT(c->standing, vuvu::NameStanding::Unlisted) << what;
                            EXPECT_FALSE(c->meaning.empty()) << what;
                            NameGender other = gender == NameGender::Boy    ? NameGender::Girl
                                               : gender == NameGender::Girl ? NameGender::Boy
                                                                            : NameGender::Either;
                            EXPECT_TRUE(gender == NameGender::Either || c->gender != other) << what;
                        }
            }
}

} // namespace
