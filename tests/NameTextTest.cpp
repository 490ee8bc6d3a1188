#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GbkText.h"
#include "NameText.h"
#include "Utf8Output.h"

namespace {

TEST(SplitCharacters, OneGbkCharacterForEachTypedCharacterOrTheReason)
{
    const std::string sun = GbkToUtf8("孙"), emoji = "\xF0\x9F\x98\x80", tag = "\xF3\xA0\x80\xAF";
    struct Case {
        std::string utf8;
        std::vector<std::string> gbk;
        std::string error;
    };
    const Case cases[] = {
        {GbkToUtf8("孙行者"), {"孙", "行", "者"}, ""},
        {"", {}, ""},
        {"a?" + sun, {"a", "?", "孙"}, ""}, // a question mark of its own is no failed conversion
        {sun + emoji + "?", {}, "'" + emoji + "' cannot be written in GBK"},
        // A tag character, which the converter writes as nothing at all.
        {sun + tag, {}, "'" + tag + "' cannot be written in GBK"},
        {sun + "\xff", {}, "not UTF-8"},
        {sun + "\xE5\xAD", {}, "not UTF-8"}, // cut off
        {"\xC0\xAF", {}, "not UTF-8"},       // overlong
    };
    for (const Case& c : cases) {
        vuvu::GivenCharacters text = vuvu::SplitCharacters(c.utf8);
        EXPECT_EQ(text.error, c.error) << c.utf8;
        if (c.error.empty()) {
            EXPECT_EQ(text.gbk, c.gbk) << c.utf8;
            EXPECT_EQ(text.utf8.size(), c.gbk.size());
        }
    }
}

TEST(Utf8Output, ConvertsAsGbkToUtf8Does)
{
    std::string gbk;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            gbk += static_cast<char>(lead);
            gbk += static_cast<char>(trail);
        }
    gbk += "ab\x80\xff\x81"; // ASCII, bytes that begin no character, a lead byte at the end
    vuvu::Utf8Output output;
    std::string twice;
    output.Append(twice, gbk);
    EXPECT_EQ(twice, GbkToUtf8(gbk));
    output.Append(twice, gbk);
    EXPECT_EQ(twice, GbkToUtf8(gbk) + GbkToUtf8(gbk)) << "the remembered characters";
}

} // namespace
