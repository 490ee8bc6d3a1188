// The Cantonese readings' and glosses' texts: the rules of their lines, and that they cover the
// dictionary's characters.
#include <gtest/gtest.h>

#include <string>

#include "CharacterIndex.h"
#include "CharacterLines.h"

using namespace vuvu;

TEST(CharacterLines, ReadsOneValuePerCharacter)
{
    // A repeated character keeps its first line; a line without the blank, or whose first bytes
    // are not one GBK character, is not read; the last line needs no LF.
    CharacterLines lines("陈 can4\n陈 zan6\n明ming4\nab cd\n 美 mei5\n王 wong4");
    EXPECT_EQ(lines.Of("陈"), "can4");
    EXPECT_EQ(lines.Of("明"), "");
    EXPECT_EQ(lines.Of("美"), "");
    EXPECT_EQ(lines.Of("王"), "wong4");
    EXPECT_EQ(lines.Of("ab"), "");
    EXPECT_EQ(lines.Of("王王"), "");
    EXPECT_EQ(CharacterLines("").Of("王"), "") << "an empty text, as the page's module holds";
}

TEST(CharacterLines, TheBuiltInTextsCoverTheDictionary)
{
    std::size_t read = 0, glossed = 0, all = 0;
    for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries()) {
        ++all;
        read += !CharacterLines::Jyutping().Of(entry.character).empty();
        glossed += !CharacterLines::Glosses().Of(entry.character).empty();
    }
    EXPECT_GT(read, all * 99 / 100) << read << " of " << all;
    EXPECT_GT(glossed, all * 9 / 10) << glossed << " of " << all;
    EXPECT_EQ(CharacterLines::Jyutping().Of("張"), "zoeng1") << "traditional characters too";
    EXPECT_EQ(CharacterLines::Glosses().Of("水"), "water, liquid, lotion, juice");
}
