/*
 * Checks the built-in name-use text, which ForEachNameUse turns into one character and one count
 * per line, gathered here into UseLine records by Lines. The first test needs every newline-ended
 * line to parse, each character to be a distinct dictionary entry with a count of at least 1, and
 * the lines ordered by falling count with ties in GBK code order. The second test checks classic
 * given-name characters for large counts and particles and similar characters for none.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "NameUse.h"
#include "StrokeDict.h"

using namespace vuvu;

namespace {

struct UseLine {
    std::string character;
    int use;
};

std::vector<UseLine> Lines(std::string_view text)
{
    std::vector<UseLine> lines;
    ForEachNameUse(text, [&](std::string_view c, int use) { lines.push_back({std::string(c), use}); });
    return lines;
}

TEST(NameUseData, EveryLineIsADistinctDictionaryCharacterMostUsedFirst)
{
    std::string_view text = NameUseText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::vector<UseLine> lines = Lines(text);
    // The text ends in a newline, so the count of newlines is the count of lines; a line the
    // parser passes over makes the two counts differ at the assertion below.
    std::size_t lineCount = 0;
    for (char c : text)
        lineCount += c == '\n';
    ASSERT_EQ(lines.size(), lineCount) << "every line is well formed";
    std::set<std::string> seen;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UseLine& l = lines[i];
        EXPECT_NE(FindEntry(l.character.data(), 2), nullptr) << l.character;
        EXPECT_TRUE(seen.insert(l.character).second) << l.character << " twice";
        EXPECT_GE(l.use, 1) << l.character;
        if (i > 0) {
            const UseLine& p = lines[i - 1];
            auto gbk = [](const std::string& s) {
                // Bytes are compared as unsigned so that GBK lead bytes from 0x81 up sort above
                // ASCII instead of counting as negative chars.
                return std::pair(static_cast<unsigned char>(s[0]), static_cast<unsigned char>(s[1]));
            };
            EXPECT_TRUE(p.use > l.use || (p.use == l.use && gbk(p.character) < gbk(l.character)))
                << p.character << " before " << l.character;
        }
    }
}

// What the poets' names plainly show: the classic given-name characters are used, the
// characters of titles and of no name are not.
TEST(NameUseData, HoldsTheGivenNameCharactersOfThePoets)
{
    std::vector<UseLine> lines = Lines(NameUseText());
    // Every listed count is at least 1, so a return of 0 here means the character is absent from
    // the text altogether.
    auto useOf = [&](const char* c) {
        for (const UseLine& l : lines)
            if (l.character == c)
                return l.use;
        return 0;
    };
    ASSERT_GE(lines.size(), 1500u);
    EXPECT_EQ(lines[0].character, "之") << "王羲之, 许及之, 崔与之 …";
    for (const char* c : {"元", "仲", "文", "卿", "彦", "德"})
        EXPECT_GE(useOf(c), 50) << c;
    for (const char* c : {"了", "吗", "呢", "吧", "屎", "尿", "妃"})
        EXPECT_EQ(useOf(c), 0) << c;
}

} // namespace
