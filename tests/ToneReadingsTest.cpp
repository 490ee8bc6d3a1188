// The tones text: the readings a reader can check in a dictionary, the rules of its lines, and
// that it covers the stroke dictionary.
#include <gtest/gtest.h>

#include <string>

#include "CharacterIndex.h"
#include "ToneReadings.h"

using namespace vuvu;

namespace {

TEST(ToneReadings, UsualReadingsOfTheBuiltInText)
{
    struct Case {
        const char* character;
        const char* usual;
    };
    const Case cases[] = {
        {"孙", "sūn"},
        {"行", "xíng"},
        {"者", "zhě"},
        {"李", "lǐ"},
        {"白", "bái"},
        {"王", "wáng"},
        {"菲", "fēi"},
        {"女", "nǚ"},
        {"绿", "lǜ"},
        {"曾", "céng"},
        {"单", "dān"},
        // The 2013 standard dictionary's reading, where kMandarin gives an older or rarer one.
        {"卓", "zhuó"},
        {"绩", "jì"},
        {"迹", "jì"},
        {"罗", "luó"},
        {"颇", "pō"},
        {"啥", "shá"},
        {"框", "kuàng"},
        {"脊", "jǐ"},
        {"甸", "diàn"},
        {"萎", "wěi"},
        {"驯", "xùn"},
        {"哮", "xiào"},
        {"甚", "shèn"},
        {"椎", "zhuī"},
        {"喔", "wō"},
        {"阚", "kàn"},
        {"甯", "nìng"},
        // Of the standard's several readings, the character's own, not that of one word
        // (似的 shì, 拓片 tà, 琢磨 zuó, 仿佛 fú, 湖泊 pō, 雪茄 jiā).
        {"似", "sì"},
        {"拓", "tuò"},
        {"琢", "zhuó"},
        {"佛", "fó"},
        {"泊", "bó"},
        {"茄", "qié"},
        // Of several, kMandarin's where it is among them; 著 takes the first listed, as kMandarin's
        // zhe is not.
        {"要", "yào"},
        {"干", "gàn"},
        {"肖", "xiào"},
        {"著", "zhù"},
        // Usual readings in the neutral tone give way to the first toned one; 们 has none.
        {"的", "dí"},
        {"了", "liǎo"},
        {"们", "men"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToneReadings::BuiltIn().UsualReading(c.character), c.usual) << c.character;
    EXPECT_EQ(ToneReadings::BuiltIn().Readings("行"), "xíng háng hàng xìng");
    EXPECT_EQ(ToneReadings::BuiltIn().Readings("单"), "dān chán shàn");
    // kMandarin's reading stays, after the standard's.
    EXPECT_EQ(ToneReadings::BuiltIn().Readings("卓"), "zhuó zhuō");
    EXPECT_EQ(ToneReadings::BuiltIn().Readings("似"), "sì shì");
}

TEST(ToneReadings, EveryDictionaryCharacterHasALineButTwo)
{
    std::string missing;
    for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries())
        if (ToneReadings::BuiltIn().Readings(entry.character).empty())
            missing += entry.character;
    EXPECT_EQ(missing, "呣嗯"); // their readings need letters GBK has not got
}

TEST(ToneReadings, LinesThatAreNotRead)
{
    const std::string text = "孙 sūn\n"
                             "孙 xùn\n"  // a repeated character: the first line counts
                             "行\n"      // no reading
                             "者zhě\n"   // no blank after the character
                             "a bc\n"    // not a two-byte character
                             "李 lǐ lì"; // the last line needs no line end
    ToneReadings readings(text);
    EXPECT_EQ(readings.Readings("孙"), "sūn");
    EXPECT_EQ(readings.Readings("行"), "");
    EXPECT_EQ(readings.Readings("者"), "");
    EXPECT_EQ(readings.UsualReading("李"), "lǐ");
    EXPECT_EQ(readings.Readings("李"), "lǐ lì");
    EXPECT_EQ(readings.Readings(""), "");
    EXPECT_EQ(readings.Readings("孙行"), "");
}

} // namespace
