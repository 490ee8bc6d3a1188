#include <gtest/gtest.h>

#include <string>

#include "CharacterIndex.h"
#include "NameFixture.h"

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

} // namespace
