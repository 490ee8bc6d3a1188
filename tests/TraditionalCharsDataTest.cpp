/*
 * Checks the built-in traditional-characters text against what TraditionalChars, CharacterIndex
 * and ToneReadings give for it. The first test walks every line and sorts it by whether
 * TraditionalChars::Find knows its character. A known character is an entry outside the
 * dictionary, with its own count, element, reading and possibly a counterpart. Any other line must
 * name a dictionary character for which FormOf gives another form or count. The second test
 * spot-checks named characters, and the third reads a small handwritten text to show which lines
 * are taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "CharacterIndex.h"
#include "TextLines.h"
#include "ToneReadings.h"
#include "TraditionalChars.h"

using namespace vuvu;

namespace {

// The five elements as two-byte strings; every entry outside the dictionary must carry one of
// them.
bool IsElement(std::string_view e) { return e == "金" || e == "木" || e == "水" || e == "火" || e == "土"; }

} // namespace

// Every line of the built-in text is read, in GBK order, and each kind holds what the method
// gives it: a character outside the dictionary with the element of the one it stands for, a
// dictionary character with another form or count.
TEST(TraditionalCharsData, EveryLineIsReadAndHoldsWhatTheMethodGives)
{
    const CharacterIndex& dictionary = CharacterIndex::BuiltIn();
    const TraditionalChars& chars = TraditionalChars::BuiltIn();
    std::string_view text = TraditionalCharsText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::size_t lines = 0, outside = 0, counterparts = 0;
    std::string previous;
    ForEachTextLine(text, [&](std::string_view line) {
        ++lines;
        // The first two bytes of a line are its character.
        std::string character(line.substr(0, 2));
        // previous starts empty, so the first line passes. Strictly increasing pairs also rule out
        // a repeated character.
        EXPECT_LT(previous, character) << "GBK order, each character once";
        previous = character;
        if (const DictionaryEntry* entry = chars.Find(character)) {
            ++outside;
            EXPECT_EQ(dictionary.Find(character), nullptr) << character;
            EXPECT_GE(entry->strokes, 1) << character;
            EXPECT_TRUE(IsElement(entry->element)) << character;
            EXPECT_FALSE(entry->pinyin.empty()) << character;
            if (const DictionaryEntry* stands = chars.Counterpart(character)) {
                ++counterparts;
                EXPECT_EQ(stands->element, entry->element)
                    << character << " takes the element of " << stands->character;
                EXPECT_EQ(stands->commonRank, entry->commonRank) << character;
            }
            // Returning here ends this line's checks, so an entry line never reaches the
            // dictionary branch below.
            return;
        }
        const DictionaryEntry* entry = dictionary.Find(character);
        ASSERT_NE(entry, nullptr) << character << ": neither kind of line";
        // FormOf is given the dictionary's count, so the line must change either the count or the
        // form. The own mark comes only with a different form.
        WrittenForm form = chars.FormOf(character, entry->strokes);
        EXPECT_TRUE(form.strokes != entry->strokes || form.traditional != character) << character;
        EXPECT_TRUE(!form.own || form.traditional != character) << character;
    });
    // Each outside entry was counted from a distinct line, so equal sizes mean every entry has its
    // own line in this text.
    EXPECT_EQ(outside, chars.Entries().size());
    EXPECT_GT(outside, 9000u) << "Big5's ideographs outside the dictionary are some 7,900";
    EXPECT_GT(counterparts, 2500u) << "the traditional forms of dictionary characters";
    EXPECT_GT(lines, outside + 2000);
}

// The characters that families in Taiwan and Hong Kong write, with their readings and elements.
TEST(TraditionalCharsData, NamesCharactersWithTheirReadings)
{
    const TraditionalChars& chars = TraditionalChars::BuiltIn();
    struct Case {
        const char* character;
        const char* element;
        const char* stands; // "" for none
        const char* usual;  // the usual reading, as the tones text writes one
    };
    const Case cases[] = {
        {"陳", "金", "陈", "chén"}, {"鐘", "金", "钟", "zhōng"}, {"鍾", "金", "钟", "zhōng"}, {"歐", "土", "欧", "ōu"},
        {"單", "火", "单", "dān"},  {"珮", "水", "", "pèi"},     {"凃", "水", "", "tú"},      {"龍", "", "龙", "lóng"},
    };
    for (const Case& c : cases) {
        const DictionaryEntry* entry = chars.Find(c.character);
        ASSERT_NE(entry, nullptr) << c.character;
        const DictionaryEntry* stands = chars.Counterpart(c.character);
        EXPECT_EQ(stands ? std::string(stands->character) : "", c.stands) << c.character;
        // An empty expected element with a counterpart means the entry takes the counterpart's
        // element, as 龍 does.
        if (stands && *c.element == '\0')
            EXPECT_EQ(entry->element, stands->element);
        else
            EXPECT_EQ(entry->element, c.element) << c.character;
        EXPECT_EQ(ToneReadings::BuiltIn().UsualReading(c.character), c.usual) << c.character;
    }
    // Big5's own characters that the dictionary counts by another form.
    for (const char* own : {"杰", "云", "台", "里", "岩", "凶"}) {
        const DictionaryEntry* entry = CharacterIndex::BuiltIn().Find(own);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(chars.FormOf(own, entry->strokes).own) << own;
    }
    const DictionaryEntry* sun = CharacterIndex::BuiltIn().Find("孙");
    // 孙 is shown as 孫 and counted 6 by FormOf, yet carries no own mark.
    WrittenForm form = chars.FormOf("孙", sun->strokes);
    EXPECT_EQ(form.traditional, "孫");
    EXPECT_FALSE(form.own) << "孙 is no character of Big5";
    EXPECT_EQ(form.strokes, 6);
}

// The page's module is handed the text: read from it once given, and a malformed line is passed
// over.
TEST(TraditionalChars, ReadsAGivenTextAndPassesOverMalformedLines)
{
    const std::string text = "陳(金)(chen) 16 陈 chén\n"
                             "龍(火)(long) 16 -\n"
                             "鐘(金)(zhong) x 钟 zhōng\n"
                             "鍾(金) 17 钟\n"
                             "杰 8 傑 own\n"
                             "云 4 雲 mine\n"
                             "台 5\n"
                             "陳(水)(chen) 3 -\n";
    // The second 陳 line is ignored, and 龍's "-" gives it no counterpart or readings. 鐘's count "x"
    // and 鍾's token without a reading drop those lines, and 云's unknown mark and 台's missing form
    // drop theirs, so only 陳 and 龍 become entries.
    TraditionalChars chars(text);
    ASSERT_NE(chars.Find("陳"), nullptr);
    EXPECT_EQ(chars.Find("陳")->strokes, 16) << "the first line of a character counts";
    EXPECT_EQ(chars.Find("陳")->element, "金");
    EXPECT_EQ(chars.Readings("陳"), "chén");
    ASSERT_NE(chars.Find("龍"), nullptr);
    EXPECT_EQ(chars.Counterpart("龍"), nullptr);
    EXPECT_EQ(chars.Readings("龍"), "");
    EXPECT_EQ(chars.Find("鐘"), nullptr) << "no count";
    EXPECT_EQ(chars.Find("鍾"), nullptr) << "no readings in the token";
    WrittenForm jie = chars.FormOf("杰", 12);
    EXPECT_EQ(jie.strokes, 8);
    EXPECT_EQ(jie.traditional, "傑");
    EXPECT_TRUE(jie.own);
    // For a line passed over, FormOf gives back the count it was handed, here 12.
    EXPECT_EQ(chars.FormOf("云", 12).strokes, 12) << "an unknown mark: the line is passed over";
    // With no line taken for 台, the form is the character itself.
    EXPECT_EQ(chars.FormOf("台", 14).traditional, "台");
    EXPECT_EQ(chars.Entries().size(), 2u);
}
