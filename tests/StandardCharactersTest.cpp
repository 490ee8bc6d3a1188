#include <gtest/gtest.h>

#include <cstddef>

#include "CharacterIndex.h"
#include "GbkText.h"
#include "StandardCharacters.h"

using vuvu::CharacterIndex;
using vuvu::DictionaryEntry;
using vuvu::StandardCharacters;

// Each level of the national list of standard characters, a character outside it, and whether
// GB2312 holds each.
TEST(StandardCharacters, KnowsEachCharactersLevel)
{
    const StandardCharacters& standard = StandardCharacters::BuiltIn();
    const struct {
        const char* character;
        int level;
        bool gb2312;
    } cases[] = {
        {"浩", 1, true},  {"涵", 1, true}, {"玥", 2, false}, {"琤", 2, false},
        {"翀", 3, false}, {"淼", 3, true}, {"勹", 0, true},  {"厶", 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standard.LevelOf(c.character), c.level) << GbkToUtf8(c.character);
        EXPECT_EQ(standard.Listed(c.character), c.level > 0) << GbkToUtf8(c.character);
        EXPECT_EQ(standard.InGb2312(c.character), c.gb2312) << GbkToUtf8(c.character);
    }
    std::size_t outside = 0;
    for (const DictionaryEntry& e : CharacterIndex::BuiltIn().Entries())
        outside += standard.Listed(e.character) ? 0 : 1;
    EXPECT_EQ(outside, 2u) << "the dictionary is drawn from the list but for 勹 and 厶";
}

// A line that is not a character, a level of 0 to 3 and 0 or 1 is passed over; a character's
// first line counts; what is not one GBK character has no level.
TEST(StandardCharacters, PassesOverMalformedLines)
{
    StandardCharacters own("丁 2 1\n玉 4 1\n君 1\n羽 3 0\n行 1 x\n丁 1 0\nab 1 1\n");
    EXPECT_EQ(own.LevelOf("丁"), 2);
    EXPECT_TRUE(own.InGb2312("丁"));
    EXPECT_EQ(own.LevelOf("羽"), 3);
    EXPECT_FALSE(own.InGb2312("羽"));
    for (const char* c : {"玉", "君", "行", "ab", "", "丁丁"}) {
        EXPECT_EQ(own.LevelOf(c), 0) << GbkToUtf8(c);
        EXPECT_FALSE(own.InGb2312(c)) << GbkToUtf8(c);
    }
}
