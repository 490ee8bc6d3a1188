/*
 * Checks the built-in common-character list: 3000 distinct two-byte characters followed by one
 * blank, 6001 bytes in all, with a fixed start and end, and all but the last six found in the
 * stroke dictionary.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CommonChars.h"
#include "StrokeDict.h"

using namespace vuvu;

namespace {

TEST(CommonCharsData, IsThreeThousandDistinctCharactersAndABlank)
{
    std::string_view list = CommonCharsText();
    ASSERT_EQ(list.size(), 6001u);
    EXPECT_EQ(list.back(), ' ');
    std::set<std::string_view> distinct;
    for (std::size_t i = 0; i < 6000; i += 2) {
        // Characters sit at even offsets; each lead byte must be 0x81 or above, so no ASCII byte
        // is read as half a character.
        EXPECT_GE(static_cast<unsigned char>(list[i]), 0x81) << "offset " << i;
        distinct.insert(list.substr(i, 2));
    }
    EXPECT_EQ(distinct.size(), 3000u);
}

TEST(CommonCharsData, BeginsAndEndsWithTheFixedCharacters)
{
    std::string_view list = CommonCharsText();
    EXPECT_TRUE(list.starts_with("的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出"));
    EXPECT_TRUE(list.ends_with("胤匽嫣骊黛薛 "));
}

TEST(CommonCharsData, EveryCharacterButTheFixedLastOnesIsInTheDictionary)
{
    std::string_view list = CommonCharsText();
    // Stopping 12 bytes short skips the last six characters, which the dictionary need not hold.
    for (std::size_t i = 0; i < 6000 - 12; i += 2)
        EXPECT_NE(FindEntry(list.data() + i, 2), nullptr) << std::string(list.substr(i, 2));
}

} // namespace
