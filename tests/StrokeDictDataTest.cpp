// The invariants that the lookups rely on, checked on the built-in text itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "StrokeDict.h"
#include "TestText.h"

using namespace vuvu;

namespace {

// A line of eighty hyphens is a separator. Separators split a stroke group into blocks, which
// Entries numbers from 0.
const std::string kSeparator(80, '-');

std::vector<std::string> Lines() { return SplitLines(StrokeDictText(), "\n"); }

// A line of digits only is a header: the stroke count of the entries below it, up to the next
// header. Entry lines hold no digits, so no entry line is taken for a header.
bool IsHeader(const std::string& line)
{
    return !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
}

// Splits an entry line at blanks, keeping only pieces that a blank ends. A run of blanks gives no
// empty token, and text after the last blank is dropped, which is why entry lines must end in a
// blank.
std::vector<std::string> Tokens(const std::string& entryLine)
{
    std::vector<std::string> tokens;
    std::size_t at = 0;
    while (at < entryLine.size()) {
        std::size_t blank = entryLine.find(' ', at);
        if (blank == std::string::npos)
            break;
        if (blank > at)
            tokens.push_back(entryLine.substr(at, blank - at));
        at = blank + 1;
    }
    return tokens;
}

// True when `token` is: character, "(" element ")", "(" reading{、reading} ")".
bool IsWellFormedToken(const std::string& token)
{
    static const std::set<std::string> elements = {"金", "木", "水", "火", "土"};
    // Byte layout: bytes 0-1 are the character (first byte at least 0x81), byte 2 is '(', bytes
    // 3-4 are the element, byte 5 is ')', byte 6 is '(', and the last byte is ')'. The shortest
    // token, with one one-letter reading, is nine bytes.
    if (token.size() < 9 || static_cast<unsigned char>(token[0]) < 0x81 || token[2] != '(' || token[5] != ')' ||
        token[6] != '(' || token.back() != ')')
        return false;
    if (!elements.count(token.substr(3, 2)))
        return false;
    std::string pinyin = token.substr(7, token.size() - 8);
    int readings = 0;
    std::size_t at = 0;
    while (true) {
        std::size_t mark = pinyin.find("、", at);
        std::string reading = pinyin.substr(at, mark == std::string::npos ? std::string::npos : mark - at);
        if (reading.empty() || reading.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            return false;
        ++readings;
        if (mark == std::string::npos)
            break;
        // The 、 separator is two bytes, so the next reading starts two bytes past it; "bu、bo"
        // gives the readings bu and bo.
        at = mark + 2;
    }
    // An empty reading, as a doubled or trailing 、 would give, has already failed above; this caps
    // the count at four.
    return readings <= 4;
}

// One character's place: group is the header above it, block is the number of separators since
// that header, and token is its whole text.
struct Entry {
    int group;
    std::string token;
    int block;
};

std::map<std::string, Entry> Entries()
{
    std::map<std::string, Entry> entries;
    int group = 0, block = 0;
    for (const std::string& line : Lines()) {
        if (IsHeader(line)) {
            group = std::stoi(line);
            block = 0;
        } else if (line == kSeparator) {
            ++block;
        } else {
            for (const std::string& token : Tokens(line))
                entries[token.substr(0, 2)] = {group, token, block};
        }
    }
    return entries;
}

TEST(StrokeDictData, IsLinesOfThreeKindsWithHeadersOneToThirtyOne)
{
    std::string_view text = StrokeDictText();
    ASSERT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\r'), std::string_view::npos);
    EXPECT_EQ(text.find('\t'), std::string_view::npos);
    EXPECT_EQ(text.find("\n\n"), std::string_view::npos);
    EXPECT_TRUE(text.ends_with("\n31\n"));

    std::vector<std::string> lines = Lines();
    int expectedHeader = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsHeader(line)) {
            EXPECT_EQ(line, std::to_string(expectedHeader)) << "line " << i + 1;
            ++expectedHeader;
            // A separator only parts blocks inside a group, so none may stand next to a header.
            EXPECT_TRUE(i == 0 || lines[i - 1] != kSeparator) << "separator before header " << line;
            EXPECT_TRUE(i + 1 == lines.size() || lines[i + 1] != kSeparator) << "separator after header " << line;
        } else if (line != kSeparator) {
            ASSERT_FALSE(line.empty()) << "line " << i + 1;
            // The trailing blank lets Tokens keep the line's last token.
            EXPECT_EQ(line.back(), ' ') << "entry line " << i + 1 << " must end in a blank";
            EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << "digit in line " << i + 1;
        }
    }
    // Thirty-one headers in all. The last one, 31, ends the text with no entries under it.
    EXPECT_EQ(expectedHeader, 32);
    EXPECT_EQ(lines.back(), "31");
}

TEST(StrokeDictData, EveryTokenIsWellFormedShortAndItsCharacterOccursOnce)
{
    std::set<std::string> seen;
    std::size_t count = 0;
    for (const std::string& line : Lines()) {
        if (IsHeader(line) || line == kSeparator)
            continue;
        for (const std::string& token : Tokens(line)) {
            ++count;
            EXPECT_TRUE(IsWellFormedToken(token)) << token;
            EXPECT_LE(token.size(), kMaxTokenCopy) << token;
            EXPECT_TRUE(seen.insert(token.substr(0, 2)).second) << "twice: " << token;
        }
    }
    // A lower bound on the count catches a parse that finds only a few tokens.
    EXPECT_GT(count, 7000u);
}

TEST(StrokeDictData, EveryStrokeGroupFitsTheGroupBuffer)
{
    std::string_view text = StrokeDictText();
    // Groups 1 to 30 are measured from their header to the next header; group 31 has nothing after
    // its header.
    for (int n = 1; n <= 30; ++n) {
        // Entries hold no digits and headers rise, so the first match of n's digits is header n,
        // which the check below confirms. The span to header n + 1 is the whole group, header
        // included.
        std::size_t start = text.find(std::to_string(n));
        std::size_t stop = text.find(std::to_string(n + 1));
        ASSERT_NE(start, std::string_view::npos);
        ASSERT_NE(stop, std::string_view::npos);
        EXPECT_TRUE(start == 0 || text[start - 1] == '\n') << "first \"" << n << "\" is not its header";
        EXPECT_LT(stop - start, kStrokeGroupBufferSize) << "group " << n;
    }
}

TEST(StrokeDictData, BeginsAndEndsWithTheFixedLines)
{
    std::vector<std::string> lines = Lines();
    // Group 2 has three blocks, 火, 金 and 水. Its last line carries 又(土) and a double blank, which
    // Tokens skips.
    const std::vector<std::string> first = {
        "1",        "一(土)(yi) 乙(土)(yi) ",
        "2",        "刁(火)(diao) 丁(火)(ding) 二(火)(er) 力(火)(li) 了(火)(liao) 乃(火)(nai) ",
        kSeparator, "匕(金)(bi) 刀(金)(dao) 人(金)(ren) 入(金)(ru) 厶(金)(si) ",
        kSeparator, "勹(水)(bao) 卜(水)(bu、bo) 乜(水)(mie) 又(土)(you)  ",
        "3",
    };
    const std::vector<std::string> last = {
        "29", "骊(火)(li) 躏(火)(lin) 鹳(土)(guan) ", "30", "鹂(火)(li) 鲡(火)(li) 鸾(火)(luan) 馕(火)(nang) ", "31",
    };
    // Makes sure the two slices below neither overlap nor run past the lines.
    ASSERT_GT(lines.size(), first.size() + last.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + first.size()), first);
    EXPECT_EQ(std::vector<std::string>(lines.end() - last.size(), lines.end()), last);
}

TEST(StrokeDictData, NamedCharactersHaveTheirFixedEntries)
{
    struct Case {
        const char* character;
        int group;
        const char* token;
    };
    const Case cases[] = {
        {"孙", 10, "孙(金)(sun)"},   {"行", 6, "行(水)(xing)"}, {"者", 10, "者(火)(zhe)"}, {"王", 5, "王(土)(wang)"},
        {"女", 3, "女(火)(nv、ru)"}, {"张", 11, nullptr},       {"陈", 16, nullptr},       {"氯", 12, nullptr},
        {"十", 10, nullptr},         {"七", 7, nullptr},
    };
    std::map<std::string, Entry> entries = Entries();
    for (const Case& c : cases) {
        auto it = entries.find(c.character);
        ASSERT_NE(it, entries.end()) << c.character;
        EXPECT_EQ(it->second.group, c.group) << c.character;
        if (c.token) {
            EXPECT_EQ(it->second.token, c.token);
        }
    }
    // 王's token gives 土, yet its block number is 0, so the element-order test lets 王 tokens sit on
    // a line of another element.
    EXPECT_EQ(entries.at("王").block, 0) << "王 stands in the 火 block of its group";
    EXPECT_EQ(entries.count("龍"), 0u);
    EXPECT_EQ(entries.count("乂"), 0u);
}

// Kangxi counts that a wrong radical count or a wrong traditional form would move.
TEST(StrokeDictData, CountsAreKangxiCountsOfTheNameForm)
{
    struct Case {
        const char* character;
        int strokes;
        const char* why;
    };
    const Case cases[] = {
        // A radical counts by its place in the Kangxi order, not by today's count of its character.
        {"魏", 18, "鬼 10"},
        {"建", 9, "廴 3"},
        {"瓶", 11, "瓦 5"},
        {"禹", 9, "禸 5"},
        {"体", 23, "體, 骨 10"},
        {"鼎", 13, "鼎 13"},
        {"龟", 16, "龜 16"},
        // Surnames whose own form is their traditional form.
        {"涂", 11, "not 塗"},
        {"党", 10, "not 黨"},
        {"种", 9, "not 種"},
        {"朴", 6, "not 樸"},
        {"游", 13, "not 遊"},
        {"岳", 8, "not 嶽"},
        {"栗", 10, "not 慄"},
        {"占", 5, "not 佔"},
        {"吃", 6, "not 喫"},
        {"范", 11, "not 範"},
        {"云", 12, "OpenCC's first choice 雲 stands"},
        // Radicals in their full form.
        {"陈", 16, "阝 left as 阜 8"},
        {"郑", 19, "阝 right as 邑 7"},
        {"华", 14, "艹 as 艸 6"},
        {"河", 9, "氵 as 水 4"},
        {"理", 12, "王 as 玉 5"},
        {"胡", 11, "月 as 肉 6"},
        {"服", 8, "月 the moon, 4"},
    };
    std::map<std::string, Entry> entries = Entries();
    for (const Case& c : cases) {
        auto it = entries.find(c.character);
        ASSERT_NE(it, entries.end()) << c.character;
        EXPECT_EQ(it->second.group, c.strokes) << c.character << " (" << c.why << ")";
    }
}

TEST(StrokeDictData, ElementBlocksFollowTheElementOrder)
{
    // Within a group, blocks must rank strictly by this order, and every token on a line must
    // share the element of the line's first token.
    const std::string order[] = {"火", "金", "木", "水", "土"};
    int group = 0;
    int lastRank = -1;
    for (const std::string& line : Lines()) {
        if (IsHeader(line)) {
            group = std::stoi(line);
            lastRank = -1;
        } else if (line != kSeparator && group >= 3 && group <= 28) {
            std::string element = Tokens(line).front().substr(3, 2);
            // An element missing from the order ranks 5, past 土.
            int rank = static_cast<int>(std::find(std::begin(order), std::end(order), element) - order);
            // The rank is compared line to line, so each element fills at most one line in a
            // group.
            EXPECT_GT(rank, lastRank) << "group " << group;
            for (const std::string& token : Tokens(line))
                EXPECT_TRUE(token.substr(3, 2) == element || token.starts_with("王(")) << token;
            lastRank = rank;
        }
    }
}

} // namespace
