// A name's Cantonese reading, its three romanised forms and its English glosses, as judge's rows
// give them, in tables a reader can check against Hong Kong's registers and a dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GbkText.h"
#include "JudgeCommand.h"
#include "Romanized.h"
#include "TestText.h"

using namespace vuvu;

namespace {

// judge's JSON row of a name typed in GBK, in GBK.
std::string Row(const std::string& name)
{
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunJudge({"--format", "json", GbkToUtf8(name)}, false, in, out, err), 0) << err.str();
    return *Utf8ToGbk(out.str());
}

// The value of `key` in a row: the text from after its ": " to the next "], " or "]}".
std::string Field(const std::string& row, const std::string& key)
{
    std::size_t at = row.find("\"" + key + "\": ");
    if (at == std::string::npos)
        return "(no " + key + ")";
    at += key.size() + 4;
    return row.substr(at, row.find(']', at) + 1 - at);
}

} // namespace

// The surnames of Hong Kong's fifty commonest, in traditional characters: their Jyutping and the
// spelling Hong Kong's identity cards give them, which the rules and the table of customary
// spellings must give.
TEST(CantoneseNames, CommonestSurnamesOfHongKongAsItsRegistersSpellThem)
{
    struct Case {
        const char* surname;
        const char* jyutping;
        const char* spelling;
    };
    const Case cases[] = {
        {"陳", "can4", "CHAN"},    {"李", "lei5", "LEE"},     {"張", "zoeng1", "CHEUNG"}, {"黃", "wong4", "WONG"},
        {"王", "wong4", "WONG"},   {"梁", "loeng4", "LEUNG"}, {"林", "lam4", "LAM"},      {"劉", "lau4", "LAU"},
        {"吳", "ng4", "NG"},       {"何", "ho4", "HO"},       {"郭", "gwok3", "KWOK"},    {"鄭", "zeng6", "CHENG"},
        {"楊", "joeng4", "YEUNG"}, {"羅", "lo4", "LAW"},      {"馮", "fung4", "FUNG"},    {"謝", "ze6", "TSE"},
        {"蔡", "coi3", "CHOI"},    {"曾", "zang1", "TSANG"},  {"鄧", "dang6", "TANG"},    {"許", "heoi2", "HUI"},
        {"周", "zau1", "CHOW"},    {"蕭", "siu1", "SIU"},     {"麥", "mak6", "MAK"},      {"朱", "zyu1", "CHU"},
        {"盧", "lou4", "LO"},      {"葉", "jip6", "YIP"},     {"潘", "pun1", "POON"},     {"袁", "jyun4", "YUEN"},
        {"陸", "luk6", "LUK"},     {"余", "jyu4", "YU"},      {"莫", "mok6", "MOK"},      {"譚", "taam4", "TAM"},
        {"趙", "ziu6", "CHIU"},    {"彭", "paang4", "PANG"},  {"文", "man4", "MAN"},      {"馬", "maa5", "MA"},
        {"方", "fong1", "FONG"},   {"蘇", "sou1", "SO"},      {"孫", "syun1", "SUEN"},    {"胡", "wu4", "WU"},
        {"鍾", "zung1", "CHUNG"},  {"杜", "dou6", "TO"},      {"高", "gou1", "KO"},       {"姚", "jiu4", "YIU"},
        {"關", "gwaan1", "KWAN"},  {"戴", "daai3", "TAI"},    {"顏", "ngaan4", "NGAN"},   {"徐", "ceoi4", "TSUI"},
        {"區", "au1", "AU"},       {"石", "sek6", "SHEK"},    {"沈", "sam2", "SHUM"},     {"任", "jam4", "YAM"},
    };
    for (const Case& c : cases) {
        std::string row = Row(std::string(c.surname) + "明");
        std::string jyutping = Field(row, "jyutping");
        EXPECT_EQ(jyutping.substr(0, jyutping.find(',')), "[\"" + std::string(c.jyutping) + "\"")
            << GbkToUtf8(c.surname);
        std::string romanized = Field(row, "romanized");
        EXPECT_NE(romanized.find(", \"" + std::string(c.spelling) + " MING\", "), std::string::npos)
            << GbkToUtf8(c.surname) << " " << romanized;
    }
}

// Whole names as a mainland passport, a Hong Kong identity card and a Taiwan passport write them.
TEST(CantoneseNames, TheThreeRomanisedFormsOfAName)
{
    struct Case {
        const char* name;
        const char* romanized;
    };
    const Case cases[] = {
        {"陈大文", "[\"CHEN DAWEN\", \"CHAN TAI MAN\", \"CHEN TA-WEN\"]"},
        {"張小明", "[\"ZHANG XIAOMING\", \"CHEUNG SIU MING\", \"CHANG HSIAO-MING\"]"},
        {"吕秀英", "[\"LYU XIUYING\", \"LUI SAU YING\", \"LU HSIU-YING\"]"},
        {"欧阳志强", "[\"OUYANG ZHIQIANG\", \"AU YEUNG CHI KEUNG\", \"OU-YANG CHIH-CHIANG\"]"},
        {"黄嘉欣", "[\"HUANG JIAXIN\", \"WONG KA YAN\", \"HUANG CHIA-HSIN\"]"},
        {"李小龙", "[\"LI XIAOLONG\", \"LEE SIU LUNG\", \"LI HSIAO-LUNG\"]"},
        {"周雪", "[\"ZHOU XUE\", \"CHOW SUET\", \"CHOU HSUEH\"]"},
        {"郭国荣", "[\"GUO GUORONG\", \"KWOK KWOK WING\", \"KUO KUO-JUNG\"]"},
        {"司徒永康", "[\"SITU YONGKANG\", \"SZETO WING HONG\", \"SSU-TU YUNG-KANG\"]"},
        {"曾淑仪", "[\"ZENG SHUYI\", \"TSANG SHUK YEE\", \"TSENG SHU-I\"]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Field(Row(c.name), "romanized"), c.romanized) << GbkToUtf8(c.name);
}

// Syllables each rule spells otherwise than its letters, one system at a time.
TEST(CantoneseNames, SyllablesTheRulesSpellOtherwise)
{
    struct Case {
        const char* reading; // with its tone mark; 汉语拼音 and 威妥玛
        const char* pinyin;
        const char* wadeGiles;
    };
    const Case mandarin[] = {
        {"nǚ", "NYU", "NU"},      {"lüè", "LYUE", "LUEH"}, {"xū", "XU", "HSU"},          {"zì", "ZI", "TZU"},
        {"shí", "SHI", "SHIH"},   {"rì", "RI", "JIH"},     {"ér", "ER", "ERH"},          {"kě", "KE", "KO"},
        {"guì", "GUI", "KUEI"},   {"duō", "DUO", "TO"},    {"xióng", "XIONG", "HSIUNG"}, {"yě", "YE", "YEH"},
        {"biān", "BIAN", "PIEN"}, {"jué", "JUE", "CHUEH"}, {"cóng", "CONG", "TSUNG"},    {"yī", "YI", "I"},
    };
    for (const Case& c : mandarin) {
        EXPECT_EQ(PassportPinyin(c.reading), c.pinyin) << c.reading;
        EXPECT_EQ(WadeGiles(c.reading), c.wadeGiles) << c.reading;
    }
    struct Cantonese {
        const char* jyutping;
        const char* spelling;
    };
    const Cantonese cantonese[] = {
        {"si1", "SZE"},       {"zi2", "CHI"},      {"syu1", "SHU"},   {"seon3", "SHUN"},
        {"soeng4", "SHEUNG"}, {"syun1", "SUEN"},   {"jyut6", "YUET"}, {"ji4", "YEE"},
        {"hou2", "HO"},       {"ng5", "NG"},       {"aa3", "A"},      {"oi3", "OI"},
        {"kwong3", "KWONG"},  {"hoeng1", "HEUNG"}, {"", ""},          {"Can4", ""},
    };
    for (const Cantonese& c : cantonese)
        EXPECT_EQ(HongKongSpelling(c.jyutping), c.spelling) << c.jyutping;
    EXPECT_EQ(PassportPinyin("x1"), "") << "not a reading";
}

// Each character's first senses, as many as fit, in the rows as one per character; the senses
// that say only that it is a surname are left out (孙, 李).
TEST(CantoneseNames, GlossesOfTheCharacters)
{
    struct Case {
        const char* name;
        const char* glosses;
    };
    const Case cases[] = {
        {"王明", "[\"king, ruler; royal\", \"bright, light, brilliant; clear\"]"},
        {"李美", "[\"plum; judge\", \"beautiful, pretty; pleasing\"]"},
        {"孙行", "[\"grandchild, descendent\", \"go; walk; move, travel\"]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Field(Row(c.name), "glosses"), c.glosses) << GbkToUtf8(c.name);
}

// In TSV the spellings part by commas, the glosses, which hold commas, by |; a name written in
// traditional characters reads and spells as its simplified one.
TEST(CantoneseNames, TsvColumnsAndTraditionalNames)
{
    for (const char* name : {"陈大文", "陳大文"}) {
        std::istringstream in;
        std::ostringstream out, err;
        ASSERT_EQ(RunJudge({GbkToUtf8(name)}, false, in, out, err), 0) << err.str();
        std::vector<std::string> lines = SplitLines(*Utf8ToGbk(out.str()), "\n");
        ASSERT_EQ(lines.size(), 2u);
        std::vector<std::string> header = SplitLines(lines[0], "\t"), row = SplitLines(lines[1], "\t");
        ASSERT_EQ(header.size(), row.size());
        auto field = [&](const std::string& column) {
            for (std::size_t i = 0; i < header.size(); ++i)
                if (header[i] == column)
                    return row[i];
            return "(no " + column + ")";
        };
        EXPECT_EQ(field("粤拼"), "can4,daai6,man4") << GbkToUtf8(name);
        EXPECT_EQ(field("罗马字"), "CHEN DAWEN,CHAN TAI MAN,CHEN TA-WEN") << GbkToUtf8(name);
        std::string glosses = field("英文释义");
        EXPECT_EQ(std::count(glosses.begin(), glosses.end(), '|'), 2) << glosses;
        EXPECT_TRUE(glosses.starts_with("exhibit, display; plead|big, great")) << glosses;
    }
}
