// The conversions between the system's GBK texts and Unicode, on the inputs that matter: valid
// text, characters GBK cannot hold, and every way a byte sequence can be malformed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GbkText.h"
#include "StrokeDict.h"

using namespace vuvu;

namespace {

// The test's own texts are written as bytes: "孙" is E5 AD 99 in UTF-8 and CB EF in GBK.
TEST(Utf8ToGbk, ConvertsValidTextAndRefusesMalformedText)
{
    // A nullopt gbk means that the whole text is refused. A valid code point that GBK cannot hold
    // gives a "?" instead.
    struct Case {
        std::string utf8;
        std::optional<std::string> gbk;
        const char* what;
    };
    // Any overlong form, surrogate, value above U+10FFFF, missing continuation or text cut off at
    // the end fails the whole conversion, even after valid bytes as in "a\xF0\x9F\x98".
    const Case cases[] = {
        {"", "", "empty"},
        {"abc 1\t\r\n", "abc 1\t\r\n", "ASCII as it stands"},
        {"\xE5\xAD\x99", "\xCB\xEF", "孙"},
        {"a\xE5\xAD\x99z", "a\xCB\xEFz", "mixed"},
        {"\xE2\x82\xAC", "\x80", "the euro sign, GBK's one single byte above ASCII"},
        {"\xF0\x9F\x98\x80", "?", "an emoji: outside GBK"},
        {"a\xF0\xA0\x80\x80z", "a?z", "U+20000: outside GBK, one ? for the character"},
        {"\xEF\xBF\xBF", "?", "U+FFFF: valid, not in GBK"},
        {"\xF4\x8F\xBF\xBF", "?", "U+10FFFF: the last code point"},
        {"\xED\x9F\xBF", "?", "U+D7FF: just below the surrogates"},
        {"\x80", std::nullopt, "a stray continuation byte"},
        {"\xFF", std::nullopt, "a byte no UTF-8 has"},
        {"\xC0\x80", std::nullopt, "overlong NUL"},
        {"\xC1\xBF", std::nullopt, "overlong two bytes"},
        {"\xE0\x80\x80", std::nullopt, "overlong three bytes"},
        {"\xE0\x9F\xBF", std::nullopt, "overlong U+07FF"},
        {"\xF0\x8F\xBF\xBF", std::nullopt, "overlong U+FFFF"},
        {"\xED\xA0\x80", std::nullopt, "a high surrogate"},
        {"\xED\xBF\xBF", std::nullopt, "a low surrogate"},
        {"\xED\xA0\xBD\xED\xB8\x80", std::nullopt, "a surrogate pair written as two characters"},
        {"\xF4\x90\x80\x80", std::nullopt, "above U+10FFFF"},
        {"\xF5\x80\x80\x80", std::nullopt, "a lead byte past U+10FFFF"},
        {"\xE5\xAD", std::nullopt, "cut off at the end"},
        {"a\xF0\x9F\x98", std::nullopt, "four bytes cut off at the end"},
        {"\xE5\x41\x99", std::nullopt, "a continuation byte missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk) << c.what;
}

TEST(GbkToUnicode, ReplacesWhatIsNotGbkWithAQuestionMark)
{
    struct Case {
        std::string gbk;
        std::string utf8;
        std::u16string utf16;
        const char* what;
    };
    // Decoding never refuses. A lead byte before a byte that cannot follow it gives "?" and leaves
    // that byte to be read on its own, so \xCB\x30 gives "?0". A well-formed pair with no Unicode
    // form gives a single "?".
    const Case cases[] = {
        {"", "", u"", "empty"},
        {"a\xCB\xEFz", "a\xE5\xAD\x99z", u"a\u5B59z", "孙 between letters"},
        {"\x80", "\xE2\x82\xAC", u"\u20AC", "the euro sign"},
        {"\xFF", "?", u"?", "a byte that starts no character"},
        {"a\xCB", "a?", u"a?", "a lead byte cut off at the end"},
        {"\xCB\x30", "?0", u"?0", "a lead byte before a byte that cannot follow it"},
        {"\xA1\x40", "?", u"?", "a well-formed pair that has no Unicode form: one ?"},
    };
    // Each case checks both the UTF-8 and the UTF-16 decoder, so the two must agree byte for byte.
    for (const Case& c : cases) {
        EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8) << c.what;
        EXPECT_EQ(GbkToUtf16(c.gbk), c.utf16) << c.what;
    }
}

TEST(Utf16ToGbk, GivesOneQuestionMarkForEachCharacterGbkCannotHold)
{
    struct Case {
        std::u16string utf16;
        std::string gbk;
        const char* what;
    };
    // A surrogate pair counts as one character and gives one "?". A lone surrogate also gives one.
    const Case cases[] = {
        {u"", "", "empty"},
        {u"a\u5B59z", "a\xCB\xEFz", "孙 between letters"},
        {u"\U0001F600", "?", "an emoji: one ? for its surrogate pair"},
        {u"a\U00020000\U0001F600z", "a??z", "two characters outside GBK"},
        {std::u16string(1, u'\xD800'), "?", "a lone high surrogate"},
        {u"a" + std::u16string(1, u'\xDC00') + u"z", "a?z", "a lone low surrogate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf16ToGbk(c.utf16), c.gbk) << c.what;
}

TEST(GbkText, EveryDictionaryCharacterSurvivesTheRoundTrips)
{
    std::string_view text = vuvu::StrokeDictText();
    int characters = 0;
    // A dictionary entry starts a token at the very start or after a blank or a newline. It opens
    // with a byte of 0x81 or above and has '(' right after its two bytes.
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        bool tokenStart = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n';
        if (!tokenStart || static_cast<unsigned char>(text[at]) < 0x81 || text[at + 2] != '(')
            continue;
        std::string gbk(text.substr(at, 2));
        std::u16string utf16 = GbkToUtf16(gbk);
        // Each entry must decode to exactly one UTF-16 unit, and must come back to its own two
        // bytes through UTF-16 and through UTF-8.
        EXPECT_EQ(utf16.size(), 1u) << gbk;
        EXPECT_EQ(Utf16ToGbk(utf16), gbk);
        EXPECT_EQ(Utf8ToGbk(GbkToUtf8(gbk)), gbk);
        ++characters;
    }
    // The count guards against a scan that matches nothing, which would pass every check in the
    // loop without testing anything.
    EXPECT_GT(characters, 7000);
}

} // namespace
