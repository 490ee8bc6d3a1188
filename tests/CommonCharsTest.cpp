#include <gtest/gtest.h>

#include <string>

#include "CommonChars.h"
#include "StrokeDict.h"

using namespace vuvu;

namespace {

TEST(IsCommonChar, HoldsForTheListsCharacters)
{
    for (const char* c : {"的", "薛", "着", "孙", "行", "者", "匽"})
        EXPECT_TRUE(IsCommonChar(c, 2)) << c;
}

TEST(IsCommonChar, ComparesWholeCharactersOnly)
{
    // The bytes of 诓 stand in the list across the border of two of its characters.
    std::string_view list = CommonCharsText();
    EXPECT_NE(list.find("诓"), std::string_view::npos);
    EXPECT_FALSE(IsCommonChar("诓", 2));
    EXPECT_FALSE(IsCommonChar("孓", 2));
}

TEST(IsCommonChar, NeverHoldsForATextThatIsNotTwoBytes)
{
    EXPECT_FALSE(IsCommonChar("", 0));
    EXPECT_FALSE(IsCommonChar("的", 1));
    EXPECT_FALSE(IsCommonChar("的一", 4));
    EXPECT_FALSE(IsCommonChar(" ", 1)) << "the trailing blank is no character";
}

TEST(IsCommonChar, OfTheDictionaryAllListCharactersButOneAreCommon)
{
    // Every list character but 匽 has a dictionary entry, so 2,999 dictionary entries are common.
    std::string_view text = StrokeDictText();
    int common = 0;
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        bool tokenStart = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n';
        if (tokenStart && static_cast<unsigned char>(text[at]) >= 0x81 && text[at + 2] == '(')
            common += IsCommonChar(text.data() + at, 2);
    }
    EXPECT_EQ(common, 2999);
}

} // namespace
