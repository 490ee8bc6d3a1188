// Text that GBK cannot hold: each such character becomes one "?", wherever it stands in a long
// text, and the characters around it convert unchanged. GBK literals here.
#include <gtest/gtest.h>

#include <string>

#include "BadInputCases.h"
#include "GbkText.h"

using namespace vuvu;

namespace {

std::u16string Repeat(const std::u16string& piece, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct OutsideCase {
    std::u16string text;
    std::string gbk;
};

// The conversion works a few thousand characters at a time: long texts put refused
// characters on either side of each cut.
const OutsideCase kOutsideCases[] = {
    {u"😀", "?"},
    {u"孙😀行", "孙?行"},
    {u"𠀀a", "?a"},
    {u"龍😀😀", "\xFD\x88??"}, // 龍 is in GBK, though not in the dictionary
    {Repeat(u"😀", 10000), std::string(10000, '?')},
    {Repeat(u"孙😀", 5000), Repeat("孙?", 5000)},
    {Repeat(u"a", 4095) + u"😀孙", std::string(4095, 'a') + "?孙"},
    {Repeat(u"a", 4096) + u"😀孙", std::string(4096, 'a') + "?孙"},
    {Repeat(u"孙", 4095) + u"😀", Repeat("孙", 4095) + "?"},
};

TEST(OutsideGbk, EachCharacterBecomesOneQuestionMark)
{
    for (const OutsideCase& c : kOutsideCases) {
        std::string utf8 = Utf8Of(c.text.c_str());
        EXPECT_TRUE(Utf16ToGbk(c.text) == c.gbk) << utf8.substr(0, 40);
        EXPECT_TRUE(Utf8ToGbk(utf8) == c.gbk) << utf8.substr(0, 40);
    }
}

TEST(OutsideGbk, ALoneSurrogateIsOneQuestionMark)
{
    EXPECT_EQ(Utf16ToGbk(u"\xD800"), "?");
    EXPECT_EQ(Utf16ToGbk(u"a\xDC00孙"), "a?孙");
    EXPECT_EQ(Utf16ToGbk(u"\xDBFF\xDBFF\xDFFF"), "??") << "the second high half pairs with the low one";
}

TEST(OutsideGbk, InvalidUtf8IsRefusedWherever)
{
    std::string longText = Utf8Of(Repeat(u"孙", 5000).c_str());
    for (std::string bad : {std::string("\xED\xA0\x80"), std::string("\xC0\xAF"), std::string("\xFF")}) {
        EXPECT_FALSE(Utf8ToGbk(bad));
        EXPECT_FALSE(Utf8ToGbk(longText + bad + longText));
    }
}

TEST(OutsideGbk, LongGbkTextsKeepEveryCharacter)
{
    // Pairs, single bytes and invalid bytes on either side of each cut.
    // (Texts this long are compared without printing them.)
    std::string gbk = Repeat("孙a", 3000) +
                      "\x81"
                      "0" +
                      Repeat("行", 2047) + "a\xFF" + Repeat("者", 3000);
    std::u16string utf16 = Repeat(u"孙a", 3000) + u"?0" + Repeat(u"行", 2047) + u"a?" + Repeat(u"者", 3000);
    EXPECT_TRUE(GbkToUtf16(gbk) == utf16);
    EXPECT_TRUE(GbkToUtf8(gbk) == Utf8Of(utf16.c_str()));
    std::string valid = Repeat("a孙", 4097) + "行";
    EXPECT_TRUE(Utf16ToGbk(GbkToUtf16(valid)) == valid);
    EXPECT_TRUE(Utf8ToGbk(GbkToUtf8(valid)) == valid);
}

} // namespace
