#include "SurnameReadings.h"

namespace vuvu {

// Surnames read otherwise than their characters usually are, as dictionaries of surnames give
// them; the compound ones where a character changes its reading inside the surname. A few the
// usual reading gives as well since the tones text follows the 2013 standard (罗 luó, 卓 zhuó,
// 拓跋 tuò bá): they stay, so that a surname's reading does not hang on that choice.
const SurnameReading g_SurnameReadings[] = {
    {"曾", "zēng"},        {"单", "shàn"},        {"解", "xiè"},        {"仇", "qiú"},         {"区", "ōu"},
    {"查", "zhā"},         {"朴", "piáo"},        {"盖", "gě"},         {"乐", "yuè"},         {"缪", "miào"},
    {"覃", "qín"},         {"秘", "bì"},          {"种", "chóng"},      {"折", "shé"},         {"召", "shào"},
    {"翟", "zhái"},        {"繁", "pó"},          {"句", "gōu"},        {"员", "yùn"},         {"过", "guō"},
    {"华", "huà"},         {"任", "rén"},         {"纪", "jǐ"},         {"燕", "yān"},         {"祭", "zhài"},
    {"洗", "xiǎn"},        {"莘", "shēn"},        {"谌", "chén"},       {"都", "dū"},          {"相", "xiàng"},
    {"应", "yīng"},        {"薄", "bó"},          {"贲", "bēn"},        {"便", "pián"},        {"卜", "bǔ"},
    {"沈", "shěn"},        {"於", "yū"},          {"朝", "cháo"},       {"重", "chóng"},       {"占", "zhān"},
    {"那", "nā"},          {"炅", "guì"},         {"尉迟", "yù chí"},   {"万俟", "mò qí"},     {"单于", "chán yú"},
    {"长孙", "zhǎng sūn"}, {"澹台", "tán tái"},   {"令狐", "líng hú"},  {"乐正", "yuè zhèng"}, {"子车", "zǐ jū"},
    {"夹谷", "jiá gǔ"},    {"宰父", "zǎi fǔ"},    {"谷梁", "gǔ liáng"}, {"段干", "duàn gān"},  {"亓官", "qí guān"},
    {"公冶", "gōng yě"},   {"仲孙", "zhòng sūn"}, {"诸葛", "zhū gě"},   {"拓跋", "tuò bá"},    {"葛", "gě"},
    {"罗", "luó"},         {"干", "gān"},         {"卓", "zhuó"},       {"阚", "kàn"},         {"乜", "niè"},
    {"哈", "hǎ"},          {"肖", "xiāo"},        {"要", "yāo"},        {"甯", "nìng"},        {"訾", "zī"},
    {"钭", "tǒu"},         {"撒", "sǎ"},          {"六", "lù"},         {"啜", "chuài"},       {"番", "pān"},
    {"粘", "nián"},        {"角", "jué"},
};
const int g_nSurnameReadingCount = sizeof g_SurnameReadings / sizeof g_SurnameReadings[0];

namespace {

// Surnames read otherwise in Cantonese than their characters' usual reading, as Hong Kong's
// registers and dictionaries of Cantonese give them.
const SurnameReading kSurnameJyutping[] = {
    {"区", "au1"},         {"任", "jam4"},           {"单", "sin6"},  {"解", "haai6"},      {"仇", "kau4"},
    {"朴", "piu4"},        {"华", "waa6"},           {"翟", "zaak6"}, {"缪", "miu6"},       {"召", "siu6"},
    {"句", "gau1"},        {"燕", "jin1"},           {"种", "cung4"}, {"祭", "zaai3"},      {"洗", "sin2"},
    {"应", "jing1"},       {"重", "cung4"},          {"番", "pun1"},  {"尉迟", "wat1 ci4"}, {"万俟", "mak6 kei4"},
    {"单于", "sin4 jyu4"}, {"长孙", "zoeng2 syun1"},
};

} // namespace

std::string_view SurnameJyutpingOf(std::string_view surname)
{
    for (const SurnameReading& reading : kSurnameJyutping)
        if (surname == reading.surname)
            return reading.reading;
    return {};
}

std::string_view SurnameReadingOf(std::string_view surname)
{
    for (int i = 0; i < g_nSurnameReadingCount; ++i)
        if (surname == g_SurnameReadings[i].surname)
            return g_SurnameReadings[i].reading;
    return {};
}

} // namespace vuvu
