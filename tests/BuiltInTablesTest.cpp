/*
 * Checks that the tables compiled in at build time match what parsing the data texts gives now,
 * for the character index, the traditional characters and the tone readings. Each test builds a
 * second object from the same texts, compares the entries field by field, then walks every GBK
 * slot, turns it into its two-byte character and checks that both objects answer each lookup
 * alike.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "CharacterIndex.h"
#include "GbkSlot.h"
#include "ToneReadings.h"
#include "TraditionalChars.h"

using namespace vuvu;

namespace {

// The two GBK bytes of a slot.
std::string CharacterOfSlot(std::size_t slot)
{
    // Slots run row by row, one lead byte per row and every trail byte in each row; e.g. slot =
    // trails + 2 gives lead kGbkLeadFirst + 1 and trail kGbkTrailFirst + 2.
    constexpr std::size_t trails = kGbkTrailLast - kGbkTrailFirst + 1;
    return {static_cast<char>(kGbkLeadFirst + slot / trails), static_cast<char>(kGbkTrailFirst + slot % trails)};
}

// Every field, the views compared by their bytes.
void ExpectSameEntry(const DictionaryEntry& built, const DictionaryEntry& read, std::size_t at)
{
    EXPECT_EQ(built.character, read.character) << at;
    EXPECT_EQ(built.token, read.token) << at;
    EXPECT_EQ(built.element, read.element) << at;
    EXPECT_EQ(built.pinyin, read.pinyin) << at;
    EXPECT_EQ(built.strokes, read.strokes) << at;
    EXPECT_EQ(built.commonRank, read.commonRank) << at;
    EXPECT_EQ(built.nameUse, read.nameUse) << at;
    EXPECT_EQ(built.gender, read.gender) << at;
    EXPECT_EQ(built.standing, read.standing) << at;
    EXPECT_EQ(built.nameReadings, read.nameReadings) << at;
    EXPECT_EQ(built.meaning, read.meaning) << at;
}

} // namespace

// The tables written at build time are what the index reads out of the texts of data/ now.
TEST(BuiltInTables, TheIndexIsWhatTheTextsSay)
{
    const CharacterIndex& built = CharacterIndex::BuiltIn();
    const CharacterIndex read(StrokeDictText(), CommonCharsText(), NameUseText(), NameCharsText());
    ASSERT_EQ(built.Entries().size(), read.Entries().size());
    // Keeps two empty or nearly empty tables from passing by matching each other.
    ASSERT_GT(built.Entries().size(), 7000u);
    for (std::size_t i = 0; i < read.Entries().size(); ++i)
        ExpectSameEntry(built.Entries()[i], read.Entries()[i], i);
    for (std::size_t slot = 0; slot < kGbkSlotCount; ++slot) {
        std::string c = CharacterOfSlot(slot);
        const DictionaryEntry* b = built.Find(c);
        const DictionaryEntry* r = read.Find(c);
        ASSERT_EQ(b == nullptr, r == nullptr) << slot;
        if (b) {
            // Pointers into different arrays cannot be compared, so each is turned into its index
            // within its own entries array.
            EXPECT_EQ(b - built.Entries().data(), r - read.Entries().data()) << slot;
        }
    }
    // Its views are of the built-in texts themselves.
    std::string_view dict = StrokeDictText();
    // The offset of the read token inside the text is applied to the text's own address, so this
    // holds only if the built entry views those very bytes and not a copy.
    EXPECT_EQ(built.Entries()[0].token.data(), dict.data() + (read.Entries()[0].token.data() - dict.data()));
}

TEST(BuiltInTables, TheTraditionalCharactersAreWhatTheirTextSays)
{
    const TraditionalChars& built = TraditionalChars::BuiltIn();
    const TraditionalChars read(TraditionalCharsText(), CharacterIndex::BuiltIn());
    ASSERT_EQ(built.Entries().size(), read.Entries().size());
    for (std::size_t i = 0; i < read.Entries().size(); ++i)
        ExpectSameEntry(built.Entries()[i], read.Entries()[i], i);
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    for (std::size_t slot = 0; slot < kGbkSlotCount; ++slot) {
        std::string c = CharacterOfSlot(slot);
        const DictionaryEntry* b = built.Find(c);
        ASSERT_EQ(b == nullptr, read.Find(c) == nullptr) << slot;
        if (b) {
            EXPECT_EQ(b - built.Entries().data(), read.Find(c) - read.Entries().data()) << slot;
        }
        EXPECT_EQ(built.Counterpart(c), read.Counterpart(c)) << slot;
        EXPECT_EQ(built.Readings(c), read.Readings(c)) << slot;
        const DictionaryEntry* own = index.Find(c);
        // A character missing from the index is given one stroke, so FormOf is still compared for
        // every slot.
        int strokes = own ? own->strokes : 1;
        WrittenForm bf = built.FormOf(c, strokes), rf = read.FormOf(c, strokes);
        EXPECT_EQ(bf.strokes, rf.strokes) << slot;
        EXPECT_EQ(bf.traditional, rf.traditional) << slot;
        EXPECT_EQ(bf.own, rf.own) << slot;
    }
}

// The tones text with the traditional characters' readings beside the dictionary's, as the
// texts give them.
TEST(BuiltInTables, TheToneReadingsAreWhatTheTextsSay)
{
    const ToneReadings& built = ToneReadings::BuiltIn();
    const ToneReadings read(TonesText());
    const TraditionalChars& traditional = TraditionalChars::BuiltIn();
    std::size_t traditionalOnly = 0;
    for (std::size_t slot = 0; slot < kGbkSlotCount; ++slot) {
        std::string c = CharacterOfSlot(slot);
        std::string_view expected = read.Readings(c);
        // The built tables add a traditional character's readings only where the tones text has
        // none for it.
        if (expected.empty() && traditional.Find(c)) {
            expected = traditional.Readings(c);
            traditionalOnly += !expected.empty();
        }
        EXPECT_EQ(built.Readings(c), expected) << slot;
    }
    // Requires more than 1000 slots to take that fallback, so the merge is really exercised and
    // not passed by chance.
    EXPECT_GT(traditionalOnly, 1000u);
}
