#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "CharacterIndex.h"
#include "NameChars.h"
#include "TextLines.h"
#include "ToneReadings.h"

using namespace vuvu;

namespace {

template <typename Visit> void ForEachPart(std::string_view text, char separator, Visit visit)
{
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = std::min(text.find(separator, at), text.size());
        visit(text.substr(at, end - at));
        at = end + 1;
    }
}

// Every line of the built-in lexicon reads, and every character that a search may choose by
// default from the common list has its line, with a meaning.
TEST(NameCharsData, DescribesEveryCommonCharacterInWellFormedLines)
{
    std::size_t lines = 0, read = 0;
    ForEachTextLine(NameCharsText(), [&](std::string_view line) {
        if (line.empty())
            return;
        ++lines;
        NameCharLine parsed;
        EXPECT_TRUE(ParseNameCharLine(line, parsed)) << line;
        read += ParseNameCharLine(line, parsed) ? 1 : 0;
    });
    EXPECT_EQ(read, lines);
    EXPECT_GT(lines, 3000u);

    for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries()) {
        std::string c(entry.character);
        EXPECT_TRUE(entry.commonRank == 0 || entry.standing != NameStanding::Unlisted)
            << c << ": a common character without a line";
        if (entry.standing == NameStanding::Unlisted)
            continue;
        EXPECT_FALSE(entry.meaning.empty()) << c;
        // Each reading names give it is one of the tones text's, when that text has the character.
        std::string_view readings = ToneReadings::BuiltIn().Readings(entry.character);
        if (readings.empty())
            continue;
        ForEachPart(entry.nameReadings, '/', [&](std::string_view one) {
            bool listed = false;
            ForEachPart(readings, ' ', [&](std::string_view r) { listed = listed || r == one; });
            EXPECT_TRUE(listed) << c << " " << one;
        });
    }
}

} // namespace
