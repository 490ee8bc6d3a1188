#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CharacterIndex.h"
#include "FullName.h"
#include "GbkText.h"
#include "NameCautions.h"
#include "NameChoice.h"
#include "NameSearch.h"
#include "Namesakes.h"

using namespace vuvu;

namespace {

// A name of the built-in dictionary from its GBK text: a single surname or one of two
// characters given as `surnameLength`.
FullName NameOf(const CharacterIndex& index, const std::string& text, std::size_t surnameLength = 1)
{
    FullName name;
    std::size_t chars = text.size() / 2;
    for (std::size_t i = 0; i < chars; ++i) {
        const DictionaryEntry* e = index.Find(text.substr(2 * i, 2));
        EXPECT_NE(e, nullptr) << text;
        (i < surnameLength ? name.surname[i] : name.given[i - surnameLength]) = e;
    }
    return name;
}

std::vector<std::string> CautionsOf(const std::string& text, std::size_t surnameLength = 1)
{
    std::vector<std::string> cautions;
    NameCautions::BuiltIn().Collect(NameOf(CharacterIndex::BuiltIn(), text, surnameLength), cautions);
    return cautions;
}

// The names every grandparent knows, and the word each must name.
TEST(NameCautions, HomophonesAndPlainWordsAreNamed)
{
    struct Case {
        const char* name;
        const char* caution;
    };
    const Case cases[] = {
        {"杜子腾", "谐音：肚子疼"},   {"史珍香", "谐音：屎真香"},   {"范统", "谐音：饭桶"},
        {"吴仁耀", "谐音：无人要"},   {"杨伟", "谐音：阳痿"},       {"庞光", "谐音：膀胱"},
        {"夏建仁", "谐音：下贱"},     {"李公公", "是常用词：公公"}, {"王孙", "是常用词：王孙"},
        {"孙大师", "是常用词：大师"}, {"陈老师", "是常用词：老师"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cautions = CautionsOf(c.name);
        EXPECT_NE(std::find(cautions.begin(), cautions.end(), c.caution), cautions.end())
            << GbkToUtf8(c.name) << " wants " << GbkToUtf8(c.caution);
        EXPECT_TRUE(NameCautions::BuiltIn().Offends(NameOf(CharacterIndex::BuiltIn(), c.name))) << GbkToUtf8(c.name);
    }
}

// Words screened from the dictionary: the names a grandparent laughs at that the recalled list
// missed, each naming its word; and names of the same sounds that the second reading cleared
// (a word that would caution many good names is not kept), which must draw none.
TEST(NameCautions, ScreenedWordsAreNamedAndClearedOnesAreNot)
{
    struct Case {
        const char* name;
        const char* caution;
    };
    const Case cases[] = {
        {"吴用", "谐音：无用"},   {"吴德", "谐音：无德"}, {"梅有钱", "谐音：没有钱"}, {"朱大昌", "谐音：猪大肠"},
        {"费燕", "谐音：肺炎"},   {"胡硕", "谐音：胡说"}, {"姚静", "谐音：妖精"},     {"夏子涵", "谐音：瞎子"},
        {"于春", "谐音：愚蠢"},   {"沈旺", "谐音：身亡"}, {"马飞", "谐音：吗啡"},     {"陶燕", "谐音：讨厌"},
        {"王炳仁", "谐音：病人"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cautions = CautionsOf(c.name);
        EXPECT_NE(std::find(cautions.begin(), cautions.end(), c.caution), cautions.end())
            << GbkToUtf8(c.name) << " wants " << GbkToUtf8(c.caution);
        EXPECT_TRUE(NameCautions::BuiltIn().Offends(NameOf(CharacterIndex::BuiltIn(), c.name))) << GbkToUtf8(c.name);
    }
    for (const char* name : {"吴志强", "吴如云", "马帆", "马振", "马沐", "魏冰", "魏妍", "费冰", "吴恭"}) {
        EXPECT_EQ(CautionsOf(name), std::vector<std::string>{}) << GbkToUtf8(name);
    }
    // A famous person's name, said as such, and still no 谐音.
    EXPECT_EQ(CautionsOf("沈冰"), std::vector<std::string>{"与名人同名：沈冰"});
}

// Names families like draw no caution at all; a character names read two ways is only said.
TEST(NameCautions, WellLikedNamesDrawNone)
{
    for (const char* name : {"王浩然", "李思远", "张欣怡", "刘子涵", "陈静怡", "赵子轩", "黄嘉欣", "周雨桐", "吴俊杰",
                             "徐梓萱", "孙明远", "马文博", "朱嘉怡", "胡志远", "林雅婷"}) {
        EXPECT_EQ(CautionsOf(name), std::vector<std::string>{}) << GbkToUtf8(name);
        EXPECT_FALSE(NameCautions::BuiltIn().Offends(NameOf(CharacterIndex::BuiltIn(), name))) << GbkToUtf8(name);
    }
    EXPECT_EQ(CautionsOf("王乐"), std::vector<std::string>{"多音字：乐 lè / yuè"});
    // Names given to many are a famous person's too (the premier 李强): said, never left out.
    for (const char* name : {"王芳", "李强"}) {
        EXPECT_EQ(CautionsOf(name), std::vector<std::string>{std::string("与名人同名：") + name}) << GbkToUtf8(name);
        EXPECT_FALSE(NameCautions::BuiltIn().Offends(NameOf(CharacterIndex::BuiltIn(), name))) << GbkToUtf8(name);
    }
    EXPECT_FALSE(NameCautions::BuiltIn().Offends(NameOf(CharacterIndex::BuiltIn(), "王乐")));
}

// A whole name that is a famous person's or a well-known place's is said, surname and all, compound
// ones too; a name that only holds one is not.
TEST(NameCautions, FamousNamesakesAndPlacesAreSaid)
{
    const struct {
        const char* name;
        std::size_t surnameLength;
        const char* caution;
    } cases[] = {
        {"李白", 1, "与名人同名：李白"},     {"王羲之", 1, "与名人同名：王羲之"}, {"刘德华", 1, "与名人同名：刘德华"},
        {"周杰伦", 1, "与名人同名：周杰伦"}, {"欧阳修", 2, "与名人同名：欧阳修"}, {"诸葛亮", 2, "与名人同名：诸葛亮"},
        {"张家口", 1, "是地名：张家口"},     {"黄山", 1, "是地名：黄山"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> cautions = CautionsOf(c.name, c.surnameLength);
        EXPECT_NE(std::find(cautions.begin(), cautions.end(), c.caution), cautions.end())
            << GbkToUtf8(c.name) << " wants " << GbkToUtf8(c.caution);
        FullName name = NameOf(CharacterIndex::BuiltIn(), c.name, c.surnameLength);
        EXPECT_FALSE(NameCautions::BuiltIn().Offends(name)) << GbkToUtf8(c.name) << ": names still offers it";
        EXPECT_TRUE(NameCautions::BuiltIn().Any(name)) << GbkToUtf8(c.name);
    }
    for (const char* name : {"李白云", "王羲", "张家", "黄山松"})
        EXPECT_EQ(CautionsOf(name), std::vector<std::string>{}) << GbkToUtf8(name) << ": a part of one is not one";

    // A text of its own: a name may be both, a line of another kind or form is passed over.
    std::string text = "李白 人\n李白 地\n王芳 神\n张三人\n孙行者 人\n";
    Namesakes namesakes(text);
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    EXPECT_EQ(namesakes.Of(NameOf(index, "李白")), Namesakes::kPerson | Namesakes::kPlace);
    EXPECT_EQ(namesakes.Of(NameOf(index, "王芳")), 0);
    EXPECT_EQ(namesakes.Of(NameOf(index, "张三")), 0);
    EXPECT_TRUE(namesakes.Person(NameOf(index, "孙行者")));
    EXPECT_EQ(namesakes.PersonsOf("孙"), std::vector<std::string_view>{"行者"});
    EXPECT_EQ(namesakes.PersonsOf("李"), std::vector<std::string_view>{"白"});
    EXPECT_TRUE(namesakes.PersonsOf("王").empty());
    NameCautions own(index, HomophonesText(), PlainWordsText(), namesakes);
    std::vector<std::string> cautions;
    own.Collect(NameOf(index, "李白"), cautions);
    EXPECT_EQ(cautions, (std::vector<std::string>{"与名人同名：李白", "是地名：李白"}));
}

// A given character outside the national list of standard characters is said, each once in name
// order; the surname is the family's; the name is still offered.
TEST(NameCautions, ACharacterOutsideTheStandardListIsSaid)
{
    EXPECT_EQ(CautionsOf("孙勹"), std::vector<std::string>{"不在通用规范汉字表：勹"});
    EXPECT_EQ(CautionsOf("王浩厶"), std::vector<std::string>{"不在通用规范汉字表：厶"});
    EXPECT_EQ(CautionsOf("王勹厶"), (std::vector<std::string>{"不在通用规范汉字表：勹", "不在通用规范汉字表：厶"}));
    EXPECT_FALSE(NameCautions::BuiltIn().Offends(NameOf(CharacterIndex::BuiltIn(), "孙勹")));
    EXPECT_TRUE(NameCautions::BuiltIn().Any(NameOf(CharacterIndex::BuiltIn(), "孙勹")));
    for (const char* name : {"孙浩", "陈玥", "孙翀"})
        EXPECT_EQ(CautionsOf(name), std::vector<std::string>{}) << GbkToUtf8(name) << ": each level of the list";
}

// The rule on a fixture of its own: a word is heard in two or three running syllables or the
// whole name, tones left aside, for each reading names give a character, never in the surname
// alone; a plain word is the given name or a two-character whole name.
TEST(NameCautions, TheRuleOnAFixture)
{
    std::string dictionary = "4\n文(水)(wen) \n5\n司(金)(si) 仁(金)(ren) \n6\n乐(火)(le、yue) 行(水)(xing、hang) \n"
                             "7\n施(金)(shi) 马(水)(ma) 公(木)(gong) \n8\n悦(金)(yue) 闻(水)(wen) \n9\n";
    std::string lexicon = "乐 中 常用 lè/yuè 快乐\n仁 中 常用 rén 仁爱\n";
    CharacterIndex index(dictionary, "", "", lexicon);
    NameCautions cautions(index, "死人 si ren\n月人 yue ren\n马文公 ma wen gong\n司马 si ma\n", "公公\n施文\n");
    auto of = [&](const std::string& text, std::size_t surnameLength = 1) {
        std::vector<std::string> out;
        cautions.Collect(NameOf(index, text, surnameLength), out);
        return out;
    };
    EXPECT_EQ(of("司仁"), std::vector<std::string>{"谐音：死人"}) << "the surname and the given character";
    EXPECT_EQ(of("施仁"), std::vector<std::string>{}) << "shi is not si";
    EXPECT_EQ(of("文司仁"), std::vector<std::string>{"谐音：死人"}) << "two running syllables of the given name";
    EXPECT_EQ(of("马文公"), std::vector<std::string>{"谐音：马文公"}) << "the whole name";
    EXPECT_EQ(of("司马仁", 2), std::vector<std::string>{}) << "a surname's own syllables are the family's";
    EXPECT_EQ(of("施公公"), std::vector<std::string>{"是常用词：公公"});
    EXPECT_EQ(of("施文"), std::vector<std::string>{"是常用词：施文"}) << "a two-character whole name";
    EXPECT_EQ(of("司马文", 2), std::vector<std::string>{}) << "a compound surname and one character is no word";
    EXPECT_EQ(of("乐文"), std::vector<std::string>{}) << "a surname is not a chosen character";
    EXPECT_EQ(of("施乐仁"), (std::vector<std::string>{"谐音：月人", "多音字：乐 lè / yuè"}))
        << "乐 heard by its second reading in names";
    // Two characters of one sound; one character twice is a name of its own kind.
    EXPECT_EQ(of("施文闻"), std::vector<std::string>{"同音：文闻"});
    EXPECT_EQ(of("施文文"), std::vector<std::string>{});
    EXPECT_EQ(of("施悦文"), std::vector<std::string>{});
    EXPECT_EQ(of("司马文闻", 2), std::vector<std::string>{"同音：文闻"}) << "after a compound surname";
    EXPECT_EQ(of("施乐悦"), (std::vector<std::string>{"同音：乐悦", "多音字：乐 lè / yuè"})) << "by either reading";
    EXPECT_EQ(of("文闻"), std::vector<std::string>{}) << "the surname is the family's";
}

// Two given characters of one sound are said in the row and marked, and still offered.
TEST(NameCautions, TwoCharactersOfOneSoundAreSaidNotLeftOut)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const struct {
        const char* name;
        const char* caution;
    } cases[] = {
        {"陈承成", "同音：承成"}, {"王欣馨", "同音：欣馨"}, {"李宏鸿", "同音：宏鸿"}, {"张志智", "同音：志智"}};
    for (const auto& c : cases) {
        std::vector<std::string> cautions = CautionsOf(c.name);
        EXPECT_NE(std::find(cautions.begin(), cautions.end(), c.caution), cautions.end()) << GbkToUtf8(c.name);
        EXPECT_TRUE(NameCautions::BuiltIn().Any(NameOf(index, c.name))) << GbkToUtf8(c.name);
        EXPECT_FALSE(NameCautions::BuiltIn().Offends(NameOf(index, c.name))) << GbkToUtf8(c.name);
    }
    for (const char* name : {"李文文", "王菲菲", "张承远", "刘欣怡"}) {
        std::vector<std::string> cautions = CautionsOf(name);
        EXPECT_EQ(
            std::count_if(cautions.begin(), cautions.end(), [](const std::string& t) { return t.starts_with("同音"); }),
            0)
            << GbkToUtf8(name);
    }
}

// names leaves out a name with a 谐音 or 词语 caution unless all words are asked for, and a
// limit still gives as many names, the first of the list without them.
TEST(NameCautions, NamesLeavesThemOutUnlessAllWords)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    auto search = [&](bool allWords, std::size_t limit) {
        NameChoice choice;
        choice.surname = GbkToUtf8("孙");
        choice.allWords = allWords;
        choice.commonOnly = true;
        choice.limit = limit;
        ChosenQuery chosen;
        EXPECT_FALSE(ChooseQuery(choice, index, chosen));
        std::vector<FullName> names;
        for (const FoundName& found : FindNames(index, chosen.Query())) {
            FullName name;
            name.surname[0] = chosen.Query().surname;
            name.given[0] = found.given1;
            name.given[1] = found.given2;
            names.push_back(name);
        }
        return names;
    };
    std::vector<FullName> all = search(false, 0);
    std::size_t offending = 0;
    for (const FullName& name : all)
        offending += NameCautions::BuiltIn().Offends(name);
    EXPECT_EQ(offending, 0u);
    std::vector<FullName> first = search(false, 100);
    ASSERT_EQ(first.size(), 100u);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].Text(), all[i].Text()) << "row " << i;

    std::vector<FullName> every = search(true, 0);
    std::size_t kept = 0;
    for (const FullName& name : every)
        kept += NameCautions::BuiltIn().Offends(name);
    EXPECT_GT(kept, 0u) << "--all-words keeps them";
    bool sunzi =
        std::any_of(every.begin(), every.end(), [](const FullName& n) { return n.Text().starts_with("孙子"); });
    EXPECT_TRUE(sunzi) << "孙子… sounds like 孙子, kept with all words";
}

// The names search's filter keeps exactly the names without a 谐音 or 词语 caution, for single and
// compound surnames: it once read a single surname's run into the given name with the surname's
// own reading in the given place, so that 蚌嘉志 (bang jia, 绑架) was offered.
TEST(NameCautions, TheSearchFilterAgreesWithTheCautions)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const NameCautions& cautions = NameCautions::BuiltIn();
    FullName bangJiaZhi = NameOf(index, "蚌嘉志");
    ASSERT_TRUE(cautions.Offends(bangJiaZhi));
    EXPECT_FALSE(
        CautionFilter(cautions, *bangJiaZhi.surname[0], nullptr).Keeps(*bangJiaZhi.given[0], bangJiaZhi.given[1]));
    for (const std::string surname : {"蚌", "孙", "张", "欧阳"}) {
        FullName name = NameOf(index, surname, surname.size() / 2);
        CautionFilter filter(cautions, *name.surname[0], name.surname[1]);
        const DictionaryEntry* seconds[] = {nullptr, index.Find("志"), index.Find("国"), index.Find("明")};
        std::size_t offending = 0;
        for (const DictionaryEntry& given : index.Entries()) {
            if (!given.Common())
                continue;
            for (const DictionaryEntry* second : seconds) {
                name.given[0] = &given;
                name.given[1] = second;
                const bool offends = cautions.Offends(name);
                offending += offends;
                EXPECT_EQ(filter.Keeps(given, second), !offends) << name.Text();
            }
        }
        EXPECT_GT(offending, 0u) << surname;
    }
}

} // namespace
