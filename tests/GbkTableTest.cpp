// The web build's conversions over the tables that tools/gbk_table.py read from iconv, against
// the Linux build's over iconv itself: every one- and two-byte GBK text, every code point and
// UTF-16 unit, and random texts of the bytes where the two could part.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "GbkText.h"
#include "TableText.h"
#include "TextUnits.h"

namespace {

namespace table = vuvu::gbk_table;

std::u16string Utf16Of(char32_t c)
{
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
            static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
}

std::string Utf8Of(char32_t c)
{
    char bytes[4];
    return std::string(bytes, vuvu::text_units::EncodeUtf8(bytes, c));
}

TEST(GbkTable, DecodesEveryOneAndTwoByteTextAsIconvDoes)
{
    for (int a = 0; a < 0x100; ++a) {
        std::string one(1, static_cast<char>(a));
        ASSERT_EQ(table::GbkToUtf16(one), GbkToUtf16(one)) << std::hex << a;
        for (int b = 0; b < 0x100; ++b) {
            std::string two = one + static_cast<char>(b);
            ASSERT_EQ(table::GbkToUtf16(two), GbkToUtf16(two)) << std::hex << a << ' ' << b;
            ASSERT_EQ(table::GbkToUtf8(two), GbkToUtf8(two)) << std::hex << a << ' ' << b;
        }
    }
}

TEST(GbkTable, EncodesEveryCodePointAsIconvDoes)
{
    for (char32_t c = 0; c < 0x110000; ++c) {
        std::u16string utf16 = Utf16Of(c); // a surrogate alone among them
        ASSERT_EQ(table::Utf16ToGbk(utf16), Utf16ToGbk(utf16)) << std::hex << static_cast<unsigned>(c);
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string utf8 = Utf8Of(c);
        ASSERT_EQ(table::Utf8ToGbk(utf8), Utf8ToGbk(utf8)) << std::hex << static_cast<unsigned>(c);
    }
}

// Lead bytes, trail bytes of every kind, ASCII, the single byte 80 and bytes cut off at the end:
// the units run into each other as they do in a pasted text.
TEST(GbkTable, ConvertsRandomTextsAsIconvDoes)
{
    const unsigned char kBytes[] = {0x00, 0x30, 0x3F, 0x40, 0x5C, 0x7E, 0x7F, 0x80, 0x81,
                                    0xA1, 0xA2, 0xAA, 0xCB, 0xEF, 0xF8, 0xFE, 0xFF};
    std::mt19937 random(18);
    for (int i = 0; i < 20000; ++i) {
        std::string gbk(random() % 12, '\0');
        for (char& byte : gbk)
            byte = static_cast<char>(random() % 3 ? kBytes[random() % std::size(kBytes)] : random() % 0x100);
        ASSERT_EQ(table::GbkToUtf16(gbk), GbkToUtf16(gbk));
        ASSERT_EQ(table::GbkToUtf8(gbk), GbkToUtf8(gbk));
        std::u16string utf16;
        for (std::size_t n = random() % 8; n > 0; --n)
            utf16 += static_cast<char16_t>(random() % 4 ? 0x4E00 + random() % 0x5200 : random() % 0x10000);
        ASSERT_EQ(table::Utf16ToGbk(utf16), Utf16ToGbk(utf16));
        std::string utf8(gbk.begin(), gbk.end()); // mostly not UTF-8: both refuse it alike
        ASSERT_EQ(table::Utf8ToGbk(utf8), Utf8ToGbk(utf8));
    }
}

} // namespace
