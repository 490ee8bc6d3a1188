#include <gtest/gtest.h>

#include <string>

#include "CharacterIndex.h"
#include "NameFixture.h"
#include "UnnamedChars.h"

using namespace vuvu;

namespace {

// The index says of every character what the window's own lookups say of it.
TEST(CharacterIndex, AgreesWithTheLookupsForEveryTwoByteCode)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    std::size_t found = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char text[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            std::string_view character(text, 2);
            const char* hit = FindEntry(text, 2);
            const DictionaryEntry* entry = index.Find(character);
            ASSERT_EQ(entry != nullptr, hit != nullptr) << lead << " " << trail;
            if (!entry)
                continue;
            ++found;
            char description[kDescriptionBufferSize];
            int strokes = 0;
            DescribeEntry(description, hit, strokes);
            EXPECT_EQ(entry->token.data(), hit);
            EXPECT_EQ(entry->character, character);
            EXPECT_EQ(std::string(entry->token) + " " + std::to_string(entry->strokes) + "笔", description);
            EXPECT_EQ(entry->token, std::string(entry->character) + "(" + std::string(entry->element) + ")(" +
                                        std::string(entry->pinyin) + ")");
            EXPECT_EQ(entry->commonRank > 0, IsCommonChar(text, 2));
            if (entry->commonRank > 0) {
                EXPECT_EQ(CommonCharsText().substr(static_cast<std::size_t>(entry->commonRank - 1) * 2, 2), character);
            }
        }
    }
    EXPECT_EQ(found, index.Entries().size());
}

TEST(CharacterIndex, RanksARepeatedCommonCharacterByItsFirstPlace)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const DictionaryEntry* first = index.Find("的");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->commonRank, 1) << "的 begins the list and stands in it twice";
    std::string_view list = CommonCharsText();
    for (const DictionaryEntry& e : index.Entries())
        for (std::size_t place = 0; place + 1 < static_cast<std::size_t>(e.commonRank); ++place)
            ASSERT_NE(list.substr(place * 2, 2), e.character) << "stands earlier in the list";
}

TEST(CharacterIndex, ReadsTheFixturesEntries)
{
    NameFixture f;
    const DictionaryEntry* ding = f.Entry("丁");
    ASSERT_NE(ding, nullptr);
    EXPECT_EQ(ding->strokes, 2);
    EXPECT_EQ(ding->element, "火");
    EXPECT_EQ(ding->pinyin, "ding、zheng");
    EXPECT_EQ(ding->commonRank, 3);
    const DictionaryEntry* yu = f.Entry("羽");
    ASSERT_NE(yu, nullptr) << "after a separator line";
    EXPECT_EQ(yu->strokes, 6);
    EXPECT_EQ(yu->commonRank, 0);
    EXPECT_EQ(f.Entry("龍"), nullptr);
    EXPECT_EQ(f.Entry("a"), nullptr);
    EXPECT_EQ(f.Entry("丁丁"), nullptr);
    EXPECT_EQ(f.index.Entries().size(), 6u);
}

TEST(CharacterIndex, TakesEachCharactersNameUseFromItsFirstWellFormedLine)
{
    std::string dictionary = NameFixtureDictionary(), common = NameFixtureCommonList();
    // 君 twice, 龍 not in the dictionary, and lines that are no "character blank number".
    std::string use = "君 12\n行 7\n龍 30\n君 99\n丁 x\n丁  3\n羽 1234567\n玉 5";
    CharacterIndex index(dictionary, common, use);
    struct Case {
        const char* character;
        int use;
    };
    for (Case c : {Case{"君", 12}, Case{"行", 7}, Case{"丁", 0}, Case{"羽", 0}, Case{"玉", 5}, Case{"孙", 0}}) {
        const DictionaryEntry* e = index.Find(c.character);
        ASSERT_NE(e, nullptr) << c.character;
        EXPECT_EQ(e->nameUse, c.use) << c.character;
    }
    CharacterIndex without(dictionary, common, "");
    EXPECT_EQ(without.Find("君")->nameUse, 0);
}

TEST(CharacterIndex, MarksTheCharactersThatNoOneNamesAChildWith)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    for (const char* c : {"之", "不", "的", "我", "汝", "死", "病", "屎", "奴"}) {
        ASSERT_NE(index.Find(c), nullptr) << c;
        EXPECT_TRUE(index.Find(c)->unnamed) << c;
    }
    for (const char* c : {"行", "元", "文", "仲", "子", "明", "安"}) {
        ASSERT_NE(index.Find(c), nullptr) << c;
        EXPECT_FALSE(index.Find(c)->unnamed) << c;
    }
    std::string_view list = UnnamedCharsText();
    ASSERT_EQ(list.size() % 2, 0u);
    for (std::size_t i = 0; i < list.size(); i += 2)
        EXPECT_GE(static_cast<unsigned char>(list[i]), 0x81) << "offset " << i;
}

TEST(UnnamedChars, ComparesWholeCharactersOnly)
{
    // 之乎 is D6 AE BA F5: AE BA, across the border of the two, is no character of the list.
    std::string list = "之乎";
    EXPECT_TRUE(IsUnnamedChar("之", list));
    EXPECT_TRUE(IsUnnamedChar("乎", list));
    EXPECT_FALSE(IsUnnamedChar(std::string_view(list).substr(1, 2), list));
    EXPECT_FALSE(IsUnnamedChar("之乎", list));
    EXPECT_FALSE(IsUnnamedChar("", list));
    EXPECT_FALSE(IsUnnamedChar("行", list));
}

} // namespace
