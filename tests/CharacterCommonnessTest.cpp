#include <gtest/gtest.h>

#include <string>

#include "CharacterCommonness.h"
#include "GbkText.h"

using vuvu::CharacterCommonness;
using vuvu::Commonness;

namespace {

// Each class from the built-in counts, with the shares of both sexes and of each; a character
// no counted name holds is 少见 at none.
TEST(CharacterCommonness, EachClassWithItsShares)
{
    const struct {
        const char* character;
        const char* text;
    } cases[] = {
        {"浩", "常见 0.21%，男 0.38%，女 0.05%"},
        {"涵", "较常见 0.05%，男 0.03%，女 0.07%"},
        {"翀", "少见 <0.01%，男 0.01%，女 <0.01%"},
        {"勹", "少见 0%，男 0%，女 0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterCommonness::Text(CharacterCommonness::BuiltIn().Of(c.character)), c.text)
            << GbkToUtf8(c.character);
    Commonness hao = CharacterCommonness::BuiltIn().Of("浩");
    EXPECT_GT(hao.male, hao.female) << "a boy's character";
    Commonness yi = CharacterCommonness::BuiltIn().Of("怡");
    EXPECT_GT(yi.female, yi.male) << "a girl's character";
}

// The class bounds, and the lines of a text of its own: a malformed one is passed over, a
// character named twice keeps its first.
TEST(CharacterCommonness, BoundsAndLines)
{
    EXPECT_EQ(CharacterCommonness::ClassOf(1000), "常见");
    EXPECT_EQ(CharacterCommonness::ClassOf(999), "较常见");
    EXPECT_EQ(CharacterCommonness::ClassOf(100), "较常见");
    EXPECT_EQ(CharacterCommonness::ClassOf(99), "少见");
    CharacterCommonness own("丁 12345 20000 4690\n丁 1 1 1\n玉 5 5\n君 -1 2 3\n行 1 2 3 4\nab 1 2 3\n");
    Commonness ding = own.Of("丁");
    EXPECT_EQ(ding.both, 12345);
    EXPECT_EQ(ding.male, 20000);
    EXPECT_EQ(ding.female, 4690);
    EXPECT_EQ(CharacterCommonness::Text(ding), "常见 1.23%，男 2.00%，女 0.47%");
    for (const char* c : {"玉", "君", "行", "ab", "丁丁", ""})
        EXPECT_EQ(own.Of(c).both, 0) << GbkToUtf8(c);
}

} // namespace
