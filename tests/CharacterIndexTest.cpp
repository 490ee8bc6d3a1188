/*
 * Tests CharacterIndex against the window's older lookups FindEntry, DescribeEntry and
 * IsCommonChar over every two-byte code. It also checks the rules the index keeps while reading
 * its texts. A repeated common character ranks by its first place, a character's name-use and
 * lexicon lines count only the first well-formed one, and absent characters get defaults. The last
 * test checks which lines ParseNameCharLine accepts and the fields it fills.
 */
#include <gtest/gtest.h>

#include <string>

#include "CharacterIndex.h"
#include "NameChars.h"
#include "NameFixture.h"

using namespace vuvu;

namespace {

// The index says of every character what the window's own lookups say of it.
TEST(CharacterIndex, AgreesWithTheLookupsForEveryTwoByteCode)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    std::size_t found = 0;
    // Every lead byte 0x81–0xFE with every trail byte 0x40–0xFE, the GBK two-byte range, is tried.
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char text[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            std::string_view character(text, 2);
            const char* hit = FindEntry(text, 2);
            const DictionaryEntry* entry = index.Find(character);
            // ASSERT stops at the first code where only one side finds an entry, which keeps the
            // output to one line.
            ASSERT_EQ(entry != nullptr, hit != nullptr) << lead << " " << trail;
            if (!entry)
                continue;
            ++found;
            char description[kDescriptionBufferSize];
            int strokes = 0;
            DescribeEntry(description, hit, strokes);
            // Equal pointers show the token views the same dictionary storage FindEntry searches,
            // rather than a copy.
            EXPECT_EQ(entry->token.data(), hit);
            EXPECT_EQ(entry->character, character);
            EXPECT_EQ(std::string(entry->token) + " " + std::to_string(entry->strokes) + "笔", description);
            // The token is the character, its element and its pinyin, as in "丁(火)(ding、zheng)".
            EXPECT_EQ(entry->token, std::string(entry->character) + "(" + std::string(entry->element) + ")(" +
                                        std::string(entry->pinyin) + ")");
            EXPECT_EQ(entry->commonRank > 0, IsCommonChar(text, 2));
            if (entry->commonRank > 0) {
                // commonRank is 1-based and each character takes two bytes, so rank 3 is bytes 4–5
                // of the list.
                EXPECT_EQ(CommonCharsText().substr(static_cast<std::size_t>(entry->commonRank - 1) * 2, 2), character);
            }
        }
    }
    // Finding exactly as many codes as entries means no entry lies outside the two-byte range or
    // is counted twice.
    EXPECT_EQ(found, index.Entries().size());
}

TEST(CharacterIndex, RanksARepeatedCommonCharacterByItsFirstPlace)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const DictionaryEntry* first = index.Find("的");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->commonRank, 1) << "的 begins the list and stands in it twice";
    std::string_view list = CommonCharsText();
    // None of the places before rank − 1 may hold the character, so the rank is its first
    // appearance.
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
    // The three misses are a character absent from the dictionary, a one-byte text and a
    // two-character text.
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
    // The expected values below follow this text. 君 keeps 12 over the later 99, "丁 x" and "丁  3"
    // both fail so 丁 stays 0, 羽 is not taken, and the last line 玉 5 counts without a newline.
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
    // An empty name-use text leaves every nameUse at 0.
    CharacterIndex without(dictionary, common, "");
    EXPECT_EQ(without.Find("君")->nameUse, 0);
}

TEST(CharacterIndex, MarksTheCharactersThatNoOneNamesAChildWith)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    // Plain objects too (炉 玻 盒); the characters of real given names are not among them (之 汝 少 曾).
    for (const char* c : {"不", "的", "我", "死", "病", "屎", "奴", "嗯", "啥", "唉", "炉", "玻", "盒", "箱"}) {
        ASSERT_NE(index.Find(c), nullptr) << c;
        EXPECT_TRUE(index.Find(c)->Unfit()) << c;
    }
    for (const char* c : {"行", "元", "文", "仲", "子", "明", "安", "之", "汝", "少", "曾", "以", "兮", "斯"}) {
        ASSERT_NE(index.Find(c), nullptr) << c;
        EXPECT_FALSE(index.Find(c)->Unfit()) << c;
    }
}

// The lexicon's fields land on their entry; a character it does not describe keeps the defaults,
// and a second line for one character is passed over, as a repeated common character is.
TEST(CharacterIndex, TakesWhatTheLexiconSaysOfACharacter)
{
    // The dictionary text is a stroke-count line followed by that count's entries, each a token
    // and a blank.
    std::string dictionary = "1\n一(土)(yi) \n2\n丁(火)(ding) 二(火)(er) \n3\n";
    std::string lexicon = "丁 男 古雅 dīng 人丁兴旺\n一 中 常用 当代 yī/yì 专一\n丁 女 不宜 dīng 重复\n";
    // The common list and the name-use text are empty here, so only the lexicon decides the
    // fields.
    CharacterIndex index(dictionary, "", "", lexicon);
    const DictionaryEntry* ding = index.Find("丁");
    ASSERT_NE(ding, nullptr);
    EXPECT_EQ(ding->gender, vuvu::NameGender::Boy);
    EXPECT_EQ(ding->standing, vuvu::NameStanding::Classical);
    EXPECT_EQ(ding->nameReadings, "dīng");
    EXPECT_EQ(ding->meaning, "人丁兴旺");
    EXPECT_TRUE(ding->Common()) << "a 古雅 character is chosen by default though not on the common list";
    EXPECT_EQ(index.Find("一")->nameReadings, "yī/yì");
    EXPECT_EQ(index.Find("一")->era, vuvu::NameEra::Current);
    // 丁's first line has no time field, so its era stays Unmarked. Its second line, Girl and 不宜,
    // is ignored.
    EXPECT_EQ(ding->era, vuvu::NameEra::Unmarked);
    // 二 has no lexicon line and keeps the defaults: Either, Unlisted, no meaning, not common, not
    // unfit.
    const DictionaryEntry* er = index.Find("二");
    EXPECT_EQ(er->gender, vuvu::NameGender::Either);
    EXPECT_EQ(er->standing, vuvu::NameStanding::Unlisted);
    EXPECT_TRUE(er->meaning.empty());
    EXPECT_FALSE(er->Common());
    EXPECT_FALSE(er->Unfit());
}

TEST(NameChars, ReadsOnlyWellFormedLines)
{
    struct Case {
        const char* line;
        bool reads;
    };
    // A line is character, gender, standing, an optional time, readings and meaning, each
    // separated by one blank.
    const Case cases[] = {
        {"浩 男 常用 hào 水势盛大，胸怀宽广", true},
        {"乐 中 常用 lè/yuè 快乐", true},
        {"浩 男 常用 当代 hào 水势盛大", true},
        {"琼 女 古雅 年代 qióng 美玉", true},
        {"国 男 少用 年代 guó 国家", false}, // a time only for 常用 and 古雅
        {"浩 男 常用 当代 当代 hào 水势盛大", false},
        {"浩 男 常用 当代 水势盛大", false}, // the time in place of the reading
        {"浩 男 常用 hào", false},           // no meaning
        {"浩 男 常用 hào 水势 盛大", false}, // a blank inside the meaning
        {"浩 男 最好 hào 水势盛大", false},  // no such standing
        {"浩 公 常用 hào 水势盛大", false},  // no such gender
        {"浩  男 常用 hào 水势盛大", false}, // an empty field
        {"a 男 常用 hào 水势盛大", false},   // not a two-byte character
        {"", false},
    };
    for (const Case& c : cases) {
        vuvu::NameCharLine line;
        EXPECT_EQ(vuvu::ParseNameCharLine(c.line, line), c.reads) << c.line;
    }
    vuvu::NameCharLine line;
    ASSERT_TRUE(vuvu::ParseNameCharLine("乐 女 古雅 lè/yuè 快乐", line));
    EXPECT_EQ(line.character, "乐");
    EXPECT_EQ(line.gender, vuvu::NameGender::Girl);
    EXPECT_EQ(line.standing, vuvu::NameStanding::Classical);
    EXPECT_EQ(line.readings, "lè/yuè");
    EXPECT_EQ(line.meaning, "快乐");
    EXPECT_EQ(line.era, vuvu::NameEra::Unmarked);
    struct Timed {
        const char* line;
        vuvu::NameEra era;
        const char* eraText;
        const char* readings;
    };
    // Each of the three time words is parsed to its era, turned back into the same text, and kept
    // out of the readings.
    for (const Timed& t : {Timed{"文 中 常用 经典 wén 文采", vuvu::NameEra::Classic, "经典", "wén"},
                           Timed{"浩 男 常用 当代 hào 浩大", vuvu::NameEra::Current, "当代", "hào"},
                           Timed{"琼 女 古雅 年代 qióng 美玉", vuvu::NameEra::Dated, "年代", "qióng"}}) {
        ASSERT_TRUE(vuvu::ParseNameCharLine(t.line, line)) << t.line;
        EXPECT_EQ(line.era, t.era) << t.line;
        EXPECT_EQ(vuvu::NameEraText(line.era), t.eraText) << t.line;
        EXPECT_EQ(line.readings, t.readings) << t.line;
    }
}

} // namespace
