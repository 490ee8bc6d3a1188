// Tones, 三才 and compound surnames, in tables a reader can check by hand against a dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CompoundSurnames.h"
#include "FullName.h"
#include "GbkText.h"
#include "NameSound.h"
#include "Sancai.h"
#include "SurnameReadings.h"
#include "TestText.h"

using namespace vuvu;

namespace {

// The name of GBK text `text`, a compound surname taken as one where it begins the text.
FullName NameOf(const std::string& text)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    std::vector<const DictionaryEntry*> c;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        c.push_back(index.Find(text.substr(i, 2)));
        EXPECT_NE(c.back(), nullptr) << GbkToUtf8(text.substr(i, 2));
    }
    FullName name;
    std::size_t surname = IsCompoundSurname(text.substr(0, 4)) ? 2 : 1;
    for (std::size_t i = 0; i < c.size(); ++i)
        (i < surname ? name.surname[i] : name.given[i - surname]) = c[i];
    return name;
}

std::string Joined(const NameSound& sound)
{
    std::string text;
    for (std::size_t i = 0; i < sound.length; ++i)
        text += (i ? " " : "") + std::string(sound.readings[i]);
    return text;
}

std::string Marks(const NameSound& sound)
{
    std::string marks;
    ForEachSoundMark(sound, [&](const char* mark) { marks += (marks.empty() ? "" : " ") + std::string(mark); });
    return marks;
}

TEST(NameSound, ReadingsPatternsAndMarks)
{
    struct Case {
        const char* name;
        const char* readings;
        const char* pattern;
        const char* marks;
    };
    const Case cases[] = {
        {"孙行者", "sūn xíng zhě", "平平仄", ""},
        {"李白", "lǐ bái", "仄平", ""},
        {"王菲", "wáng fēi", "平平", ""},
        {"王维", "wáng wéi", "平平", "同调"}, // both in the second tone
        {"张伟", "zhāng wěi", "平仄", ""},
        {"张三丰", "zhāng sān fēng", "平平平", "同调"},
        {"陈静君", "chén jìng jūn", "平仄平", "双声"},  // j and j
        {"李明星", "lǐ míng xīng", "仄平平", "叠韵"},   // ing and ing
        {"王英明", "wáng yīng míng", "平平平", "叠韵"}, // yīng is the final ing alone
        {"李云英", "lǐ yún yīng", "仄平平", ""},        // y spells no initial: not 双声
        {"刘秀求", "liú xiù qiú", "平仄平", "叠韵"},    // iu is iou after an initial
        {"张芳芳", "zhāng fāng fāng", "平平平", "同调 双声 叠韵"},
        // A surname is read as a surname, a given character as names read it (曾 zēng first, as in
        // 汪曾祺; 少 shào), else by its usual reading.
        {"曾国藩", "zēng guó fān", "平平平", ""}, // 平平平 in tones 1, 2, 1: not 同调,
        {"单雄信", "shàn xióng xìn", "仄平仄", "双声"},
        {"查良镛", "zhā liáng yōng", "平平平", ""},
        {"朴树", "piáo shù", "平仄", ""},
        {"尉迟恭", "yù chí gōng", "仄平平", ""},
        {"长孙无忌", "zhǎng sūn wú jì", "仄平平仄", ""},
        {"曾曾", "zēng zēng", "平平", "同调"},
        {"汪曾祺", "wāng zēng qí", "平平平", ""},
        {"李少华", "lǐ shào huá", "仄仄平", ""},
        {"孙们", "sūn men", "平轻", ""}, // 们 has no toned reading
    };
    for (const Case& c : cases) {
        NameSound sound = SoundOf(NameOf(c.name));
        EXPECT_EQ(GbkToUtf8(Joined(sound)), GbkToUtf8(c.readings)) << GbkToUtf8(c.name);
        EXPECT_EQ(GbkToUtf8(TonePattern(sound)), GbkToUtf8(c.pattern)) << GbkToUtf8(c.name);
        EXPECT_EQ(GbkToUtf8(Marks(sound)), GbkToUtf8(c.marks)) << GbkToUtf8(c.name);
    }
}

TEST(NameSound, SurnamesReadAsSurnamesGivenCharactersAsUsual)
{
    struct Case {
        const char* name;
        const char* readings;
    };
    const Case cases[] = {
        {"诸葛亮", "zhū gě liàng"},
        {"拓跋宏", "tuò bá hóng"},
        {"葛洪", "gě hóng"},
        {"罗贯中", "luó guàn zhōng"},
        {"干宝", "gān bǎo"},
        {"卓文君", "zhuó wén jūn"},
        {"阚泽", "kàn zé"},
        {"乜先", "niè xiān"},
        {"哈文", "hǎ wén"},
        {"肖战", "xiāo zhàn"},
        {"要离", "yāo lí"},
        {"甯戚", "nìng qī"},
        {"訾文", "zī wén"},
        {"番君", "pān jūn"},
        {"啜文", "chuài wén"},
        // The same characters in the given name take their usual reading.
        {"李干", "lǐ gàn"},
        {"张肖", "zhāng xiào"},
        {"葛葛", "gě gé"},
        {"王啜", "wáng chuò"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GbkToUtf8(Joined(SoundOf(NameOf(c.name)))), GbkToUtf8(c.readings)) << GbkToUtf8(c.name);
}

TEST(NameSound, SyllablesInTheirFullForm)
{
    struct Case {
        const char* reading;
        int tone;
        const char* initial;
        const char* final;
    };
    const Case cases[] = {
        {"xíng", 2, "x", "ing"}, {"zhuāng", 1, "zh", "uang"}, {"yǒu", 3, "", "iou"},
        {"yī", 1, "", "i"},      {"yuán", 2, "", "van"},      {"wèi", 4, "", "uei"},
        {"wǔ", 3, "", "u"},      {"jūn", 1, "j", "vn"},       {"qū", 1, "q", "v"},
        {"lǜ", 4, "l", "v"},     {"nǚ", 3, "n", "v"},         {"guì", 4, "g", "uei"},
        {"lún", 2, "l", "uen"},  {"ér", 2, "", "er"},         {"ān", 1, "", "an"},
        {"men", 0, "m", "en"},   {"shuǐ", 3, "sh", "uei"},    {"", 0, "", ""},
    };
    for (const Case& c : cases) {
        Syllable s = ParseSyllable(c.reading);
        EXPECT_EQ(s.tone, c.tone) << GbkToUtf8(c.reading);
        EXPECT_STREQ(s.initial, c.initial) << GbkToUtf8(c.reading);
        EXPECT_STREQ(s.final, c.final) << GbkToUtf8(c.reading);
    }
}

TEST(Sancai, ElementsByTheLastDigitAndTheirRelations)
{
    const char* byDigit[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
    for (int n = 0; n <= 40; ++n)
        EXPECT_STREQ(GridElementName(ElementOfNumber(n)), byDigit[n % 10]) << n;
    struct Case {
        GridElement a, b;
        const char* text;
    };
    const Case cases[] = {
        {GridElement::Metal, GridElement::Water, "金生水"}, {GridElement::Water, GridElement::Metal, "金生水"},
        {GridElement::Water, GridElement::Wood, "水生木"},  {GridElement::Fire, GridElement::Earth, "火生土"},
        {GridElement::Wood, GridElement::Earth, "木克土"},  {GridElement::Earth, GridElement::Wood, "木克土"},
        {GridElement::Water, GridElement::Fire, "水克火"},  {GridElement::Metal, GridElement::Wood, "金克木"},
        {GridElement::Earth, GridElement::Earth, "比和"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GbkToUtf8(RelationText(RelationOf(c.a, c.b))), GbkToUtf8(c.text)) << GbkToUtf8(c.text);

    // 孙行者: 天格 11 木, 人格 16 土, 地格 16 土.
    Sancai s = SancaiOf(JudgeFullName(NameOf("孙行者")).grids);
    EXPECT_EQ(SancaiText(s), "木土土");
    EXPECT_EQ(RelationText(s.heavenPerson), "木克土");
    EXPECT_EQ(RelationText(s.personEarth), "比和");
    EXPECT_TRUE(s.Overcomes());
    // 孙悟空: 天格 11 木, 人格 21 木, 地格 19 水.
    s = SancaiOf(JudgeFullName(NameOf("孙悟空")).grids);
    EXPECT_EQ(SancaiText(s), "木木水");
    EXPECT_EQ(RelationText(s.personEarth), "水生木");
    EXPECT_FALSE(s.Overcomes());
}

TEST(CompoundSurname, GridsOverBothSurnameCharacters)
{
    struct Case {
        const char* name;
        std::vector<int> strokes;
        GridNumbers grids;
        bool passes;
    };
    // 天格 = both surname characters, 人格 = the second and the first given one, 地格 = the
    // given ones (+1 for one), 外格 = 天格 + 地格 − 人格, 总格 = every stroke.
    const Case cases[] = {
        {"欧阳修", {15, 17, 10}, {32, 27, 11, 42, 16}, false},    // 歐 15, 陽 17
        {"司马光", {5, 10, 6}, {15, 16, 7, 21, 6}, true},         // 馬 10
        {"诸葛亮", {16, 15, 9}, {31, 24, 10, 40, 17}, false},     // 諸 16, 葛 (艸) 15
        {"上官婉儿", {3, 8, 11, 8}, {11, 19, 19, 30, 11}, false}, // 兒 8
        {"欧阳娜娜", {15, 17, 10, 10}, {32, 27, 20, 52, 25}, false},
    };
    for (const Case& c : cases) {
        FullName name = NameOf(c.name);
        ASSERT_TRUE(name.Compound()) << GbkToUtf8(c.name);
        std::vector<int> strokes;
        for (std::size_t i = 0; i < name.Length(); ++i)
            strokes.push_back(name.At(i).strokes);
        EXPECT_EQ(strokes, c.strokes) << GbkToUtf8(c.name);
        NameJudgement j = JudgeFullName(name);
        EXPECT_EQ(j.grids.heaven, c.grids.heaven) << GbkToUtf8(c.name);
        EXPECT_EQ(j.grids.person, c.grids.person) << GbkToUtf8(c.name);
        EXPECT_EQ(j.grids.earth, c.grids.earth) << GbkToUtf8(c.name);
        EXPECT_EQ(j.grids.total, c.grids.total) << GbkToUtf8(c.name);
        EXPECT_EQ(j.grids.outer, c.grids.outer) << GbkToUtf8(c.name);
        EXPECT_TRUE(j.outerGrid);
        EXPECT_EQ(j.passes, c.passes) << GbkToUtf8(c.name);
    }
}

TEST(CompoundSurname, EveryListedSurnameAndReadingIsInTheDictionary)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    for (int i = 0; i < g_nCompoundSurnameCount; ++i) {
        std::string s = g_CompoundSurnames[i];
        ASSERT_EQ(s.size(), 4u);
        EXPECT_NE(index.Find(s.substr(0, 2)), nullptr) << GbkToUtf8(s);
        EXPECT_NE(index.Find(s.substr(2, 2)), nullptr) << GbkToUtf8(s);
        EXPECT_FALSE(IsCompoundSurname(s.substr(0, 2)));
    }
    for (const char* s : {"司马", "欧阳", "诸葛", "上官", "尉迟", "长孙", "万俟", "第五"})
        EXPECT_TRUE(IsCompoundSurname(s)) << GbkToUtf8(s);
    // Each surname's reading is one of its characters' readings in the tones text: a misspelt
    // reading, a missing tone mark or a character outside the dictionary fails here.
    for (int i = 0; i < g_nSurnameReadingCount; ++i) {
        std::string surname = g_SurnameReadings[i].surname;
        std::vector<std::string> readings = SplitLines(std::string(g_SurnameReadings[i].reading) + " ", " ");
        ASSERT_EQ(readings.size() * 2, surname.size()) << GbkToUtf8(surname);
        EXPECT_TRUE(surname.size() == 2 || IsCompoundSurname(surname)) << GbkToUtf8(surname);
        for (std::size_t c = 0; c < readings.size(); ++c) {
            std::string character = surname.substr(2 * c, 2);
            std::vector<std::string> known =
                SplitLines(std::string(ToneReadings::BuiltIn().Readings(character)) + " ", " ");
            EXPECT_NE(std::find(known.begin(), known.end(), readings[c]), known.end())
                << GbkToUtf8(surname) << " " << GbkToUtf8(readings[c]);
        }
    }
}

} // namespace
