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

// The first reading names give a character is the tones text's first (the 2013 standard's), but
// for the characters below, each with the reason names read it otherwise.
TEST(NameCharsData, ReadsACharacterAsTheStandardDoesUnlessAReasonIsGiven)
{
    struct Reading {
        const char* character;
        const char* names; // the lexicon's reading
        const char* why;
    };
    const Reading otherwise[] = {
        {"偲", "sī", "names read it as 思; cāi is 偲偲, 'exhorting'"},
        {"妧", "wàn", "names read it wàn, 'fair'; yuán is a place name"},
        {"昳", "yì", "昳丽, 'radiant'; dié is the sun past noon"},
        {"长", "cháng", "长久, 长青: long, not zhǎng 'grow'"},
        {"朝", "zhāo/cháo", "朝阳, 朝气: the morning first"},
        {"都", "dū", "都 'elegant', 都城; dōu is the adverb"},
        {"冠", "guàn/guān", "冠军, 夺冠: the first place first"},
        {"将", "jiàng", "将领, 将才: the general; jiāng is 'about to'"},
        {"劲", "jìng/jìn", "刚劲, 劲松: strong first"},
        {"率", "shuài", "率真, 表率; lǜ is a rate"},
        {"少", "shào", "少华, 少卿: young; shǎo is 'few'"},
        {"相", "xiàng/xiāng", "相如, 贤相: the minister first"},
        {"兴", "xīng", "兴旺, 振兴; xìng is 兴趣"},
        {"曾", "zēng/céng", "汪曾祺, 曾孙: zēng in a given name first; céng is 曾经"},
        {"莞", "wǎn", "莞尔, a smile; guǎn is 东莞"},
        {"晟", "shèng/chéng", "names read it shèng, 'bright', as much as the standard's chéng"},
        {"焯", "zhuō", "'bright' in names; chāo is blanching"},
        {"靓", "liàng/jìng", "靓丽 liàng in names; jìng is the standard's literary reading"},
        {"隽", "jùn/juàn", "隽 as 俊 in names; juàn is 隽永"},
    };
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    for (const Reading& r : otherwise) {
        const DictionaryEntry* entry = index.Find(r.character);
        ASSERT_NE(entry, nullptr) << r.character;
        EXPECT_EQ(entry->nameReadings, r.names) << r.character << ": " << r.why;
    }
    for (const DictionaryEntry& entry : index.Entries()) {
        std::string_view readings = ToneReadings::BuiltIn().Readings(entry.character);
        if (entry.standing == NameStanding::Unlisted || readings.empty())
            continue;
        std::string_view first = entry.nameReadings.substr(0, entry.nameReadings.find('/'));
        bool stated = std::any_of(std::begin(otherwise), std::end(otherwise),
                                  [&](const Reading& r) { return entry.character == r.character; });
        EXPECT_TRUE(stated || first == readings.substr(0, readings.find(' ')))
            << entry.character << " is read " << first << " in names, the standard's " << readings
            << ", without a reason";
    }
}

// The readings names give the characters that were read wrong or refused.
TEST(NameCharsData, ReadsTheCharactersOfRealNames)
{
    struct Reading {
        const char* character;
        const char* names;
    };
    const Reading readings[] = {
        {"卓", "zhuó"},        {"迹", "jì"},          {"绩", "jì"},    {"少", "shào"}, {"曾", "zēng/céng"},
        {"重", "zhòng/chóng"}, {"相", "xiàng/xiāng"}, {"将", "jiàng"}, {"行", "xíng"},
    };
    for (const Reading& r : readings) {
        const DictionaryEntry* entry = CharacterIndex::BuiltIn().Find(r.character);
        ASSERT_NE(entry, nullptr) << r.character;
        EXPECT_EQ(entry->nameReadings, r.names) << r.character;
    }
}

// Every 常用 and 古雅 line says when children were given its character, and no other line does;
// the characters the years are known by have theirs.
TEST(NameCharsData, SaysTheTimeOfEachCharacterThatASearchOffersFirst)
{
    for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries()) {
        bool offered = entry.standing == NameStanding::Common || entry.standing == NameStanding::Classical;
        EXPECT_EQ(entry.era != NameEra::Unmarked, offered) << entry.character;
    }
    struct Time {
        const char* characters;
        NameEra era;
    };
    // The commonest names of 2020 in the Ministry of Public Security's report (奕辰 宇轩 浩宇 亦辰
    // 宇辰, 一诺 依诺 欣怡 梓涵 语桐) are of today's characters.
    for (const Time& t : {Time{"浩宇轩涵梓欣怡诺", NameEra::Current}, Time{"奕辰亦一依语桐", NameEra::Current},
                          Time{"文远", NameEra::Classic}, Time{"琼凤芳华兰", NameEra::Dated}}) {
        std::string_view text = t.characters;
        for (std::size_t at = 0; at < text.size(); at += 2) {
            const DictionaryEntry* entry = CharacterIndex::BuiltIn().Find(text.substr(at, 2));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->era, t.era) << entry->character;
        }
    }
    // Those of the 1950s and 1960s (建华 建国 建军, 秀英 桂英 秀兰) are dated or not offered first.
    std::string_view older = "建华国军秀英桂兰";
    for (std::size_t at = 0; at < older.size(); at += 2) {
        const DictionaryEntry* entry = CharacterIndex::BuiltIn().Find(older.substr(at, 2));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->era == NameEra::Dated || entry->standing == NameStanding::Rare) << entry->character;
    }
}

} // namespace
