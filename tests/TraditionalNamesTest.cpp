// Names written in traditional characters, as families in Taiwan, Hong Kong and overseas write
// them: read by judge and names, counted 按繁体 (the default) or 按字形 (--strokes written), and
// rows written in traditional characters (--traditional).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CountedCharacters.h"
#include "GbkText.h"
#include "JudgeCommand.h"
#include "NamesCommand.h"
#include "TestText.h"

using namespace vuvu;

namespace {

std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

struct Outcome {
    int status;
    std::string out; // GBK
    std::string err; // UTF-8
};

Outcome RunCommand(bool names, const std::vector<std::string>& gbkArgs, const std::string& utf8Input = "")
{
    std::vector<std::string> args;
    for (const std::string& a : gbkArgs)
        args.push_back(U8(a));
    std::istringstream in(utf8Input);
    std::ostringstream out, err;
    int status = names ? RunNames(args, true, out, err) : RunJudge(args, true, in, out, err);
    return {status, out.str(), err.str()};
}

Outcome Names(const std::vector<std::string>& args) { return RunCommand(true, args); }

Outcome Judge(const std::vector<std::string>& args, const std::string& utf8Input = "")
{
    return RunCommand(false, args, utf8Input);
}

// Each TSV row as a map from the header's fields to the row's, GBK.
std::vector<std::map<std::string, std::string>> Rows(const std::string& tsv)
{
    std::vector<std::string> lines = SplitLines(tsv, "\n");
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty())
        return rows;
    std::vector<std::string> header = SplitLines(lines[0] + "\t", "\t");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitLines(lines[i] + "\t", "\t");
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < header.size() && c < fields.size(); ++c)
            row[header[c]] = fields[c];
        rows.push_back(row);
    }
    return rows;
}

const CountedCharacters& Counted(StrokeCounting counting)
{
    static auto traditional = CountedCharacters::For(CharacterIndex::BuiltIn(), {StrokeCounting::Traditional, false});
    static auto written = CountedCharacters::For(CharacterIndex::BuiltIn(), {StrokeCounting::Written, false});
    return counting == StrokeCounting::Written ? *written : *traditional;
}

int Strokes(StrokeCounting counting, const char* character)
{
    const DictionaryEntry* entry = Counted(counting).Find(character);
    return entry ? entry->strokes : -1;
}

struct Count {
    const char* character;
    int strokes; // the Kangxi radical in its full form plus the residual strokes
};

} // namespace

// Taiwan's 30 most common surnames and 53 of Hong Kong's, as those families write them: each
// counted by the method whichever way is chosen, since each is its own traditional form; and
// judged as a whole name. Before, 16 and 23 of them were refused.
TEST(TraditionalNames, TaiwanAndHongKongSurnamesCountByTheMethod)
{
    // clang-format off
    // Laid out by hand: the surname, its count, and the count as radical + residual.
    const Count taiwan[] = {
        {"陳", 16}, /* 阜 8 + 8 */   {"林", 8},  /* 木 4 + 4 */  {"黃", 12}, /* 黃 12 */      {"張", 11}, /* 弓 3 + 8 */
        {"李", 7},  /* 木 4 + 3 */   {"王", 5},  /* 玉 5 */      {"吳", 7},  /* 口 3 + 4 */   {"劉", 15}, /* 刀 2 + 13 */
        {"蔡", 17}, /* 艸 6 + 11 */  {"楊", 13}, /* 木 4 + 9 */  {"許", 11}, /* 言 7 + 4 */   {"鄭", 19}, /* 邑 7 + 12 */
        {"謝", 17}, /* 言 7 + 10 */  {"郭", 15}, /* 邑 7 + 8 */  {"洪", 10}, /* 水 4 + 6 */   {"曾", 12}, /* 曰 4 + 8 */
        {"邱", 12}, /* 邑 7 + 5 */   {"廖", 14}, /* 广 3 + 11 */ {"賴", 16}, /* 貝 7 + 9 */   {"周", 8},  /* 口 3 + 5 */
        {"徐", 10}, /* 彳 3 + 7 */   {"蘇", 22}, /* 艸 6 + 16 */ {"葉", 15}, /* 艸 6 + 9 */   {"莊", 13}, /* 艸 6 + 7 */
        {"呂", 7},  /* 口 3 + 4 */   {"江", 7},  /* 水 4 + 3 */  {"何", 7},  /* 人 2 + 5 */   {"蕭", 18}, /* 艸 6 + 12 */
        {"羅", 20}, /* 网 6 + 14 */  {"高", 10}, /* 高 10 */
    };
    // Hong Kong's 53 are the 22 of Taiwan's it shares (陳 李 張 黃 何 林 吳 劉 鄭 王 羅 楊 周 郭 謝
    // 曾 葉 蔡 許 蘇 徐 廖), 温 (below: its own form there, counted as 溫 14 by the traditional
    // form) and these 30, 歐陽 and 司徒 two characters each.
    const Count hongKong[] = {
        {"梁", 11}, /* 木 4 + 7 */   {"麥", 11}, /* 麥 11 */     {"馬", 10}, /* 馬 10 */      {"朱", 6},  /* 木 4 + 2 */
        {"盧", 16}, /* 皿 5 + 11 */  {"胡", 11}, /* 肉 6 + 5 */  {"鄧", 19}, /* 邑 7 + 12 */  {"袁", 10}, /* 衣 6 + 4 */
        {"余", 7},  /* 人 2 + 5 */   {"彭", 12}, /* 彡 3 + 9 */  {"潘", 16}, /* 水 4 + 12 */  {"譚", 19}, /* 言 7 + 12 */
        {"鍾", 17}, /* 金 8 + 9 */   {"姚", 9},  /* 女 3 + 6 */  {"唐", 10}, /* 口 3 + 7 */   {"莫", 13}, /* 艸 6 + 7 */
        {"區", 11}, /* 匸 2 + 9 */   {"方", 4},  /* 方 4 */      {"杜", 7},  /* 木 4 + 3 */   {"孔", 4},  /* 子 3 + 1 */
        {"黎", 15}, /* 黍 12 + 3 */  {"勞", 12}, /* 力 2 + 10 */ {"歐", 15}, /* 欠 4 + 11 */  {"陽", 17}, /* 阜 8 + 9 */
        {"司", 5},  /* 口 3 + 2 */   {"徒", 10}, /* 彳 3 + 7 */  {"關", 19}, /* 門 8 + 11 */  {"霍", 16}, /* 雨 8 + 8 */
        {"雷", 13}, /* 雨 8 + 5 */   {"鄺", 22}, /* 邑 7 + 15 */ {"文", 4},  /* 文 4 */       {"崔", 11}, /* 山 3 + 8 */
    };
    // clang-format on
    std::vector<std::string> names;
    std::vector<int> counts;
    for (const Count& c : taiwan) {
        names.push_back(std::string(c.character) + "志明");
        counts.push_back(c.strokes);
    }
    // Hong Kong's 53: those of Taiwan's they share (陳 李 張 黃 何 林 吳 劉 鄭 王 羅 楊 周 郭 謝
    // 曾 葉 蔡 許 蘇 徐 廖 江 莊 呂 蕭 ... counted above), the rest here, 歐陽 and 司徒 whole.
    for (const Count& c : hongKong) {
        for (StrokeCounting way : {StrokeCounting::Traditional, StrokeCounting::Written})
            EXPECT_EQ(Strokes(way, c.character), c.strokes) << U8(c.character);
        if (std::string(c.character) != "陽" && std::string(c.character) != "徒") {
            names.push_back(std::string(c.character) + (std::string(c.character) == "歐"   ? "陽志明"
                                                        : std::string(c.character) == "司" ? "徒志明"
                                                                                           : "志明"));
            counts.push_back(c.strokes);
        }
    }
    for (StrokeCounting way : {StrokeCounting::Traditional, StrokeCounting::Written}) {
        std::vector<std::string> args = {"--strokes", way == StrokeCounting::Written ? "written" : "traditional"};
        args.insert(args.end(), names.begin(), names.end());
        Outcome judged = Judge(args);
        ASSERT_EQ(judged.status, 0) << judged.err;
        std::vector<std::map<std::string, std::string>> rows = Rows(judged.out);
        ASSERT_EQ(rows.size(), names.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["姓名"], names[i]);
            std::string strokes = rows[i]["笔画"];
            EXPECT_EQ(strokes.substr(0, strokes.find(',')), std::to_string(counts[i])) << U8(names[i]);
        }
    }
    EXPECT_EQ(Strokes(StrokeCounting::Traditional, "温"), 14) << "counted as 溫";
    EXPECT_EQ(Strokes(StrokeCounting::Written, "温"), 13) << "水 4 + 9, as written";
}

// One simplified character stands for several traditional ones; typed in traditional, each keeps
// its own count, and the simplified one keeps the dictionary's.
TEST(TraditionalNames, EachTraditionalFormOfOneSimplifiedCharacterHasItsOwnCount)
{
    struct Pair {
        const char* simplified;
        int strokes; // the dictionary's
        std::vector<Count> traditional;
    };
    // clang-format off
    const Pair pairs[] = {
        {"钟", 17, {{"鍾", 17}, {"鐘", 20}}},  // 金 8 + 9, 金 8 + 12; 钟 is counted as 鍾
        {"范", 11, {{"範", 15}}},              // 艸 6 + 5 (范 keeps its own form); 竹 6 + 9
        {"余", 7,  {{"餘", 16}}},              // 食 9 + 7
        {"沈", 8,  {{"瀋", 19}}},              // 水 4 + 15
        {"姜", 9,  {{"薑", 19}}},              // 艸 6 + 13
        {"郁", 13, {{"鬱", 29}}},              // 鬯 10 + 19
        {"岳", 8,  {{"嶽", 17}}},              // 山 3 + 14
        {"志", 7,  {{"誌", 14}}},              // 言 7 + 7
        {"干", 3,  {{"乾", 11}, {"幹", 13}}},  // 乙 1 + 10, 干 3 + 10
        {"发", 12, {{"發", 12}, {"髮", 15}}},  // 癶 5 + 7, 髟 10 + 5
        {"于", 3,  {{"於", 8}}},               // 方 4 + 4
    };
    // clang-format on
    for (const Pair& p : pairs) {
        EXPECT_EQ(Strokes(StrokeCounting::Traditional, p.simplified), p.strokes) << U8(p.simplified);
        for (const Count& t : p.traditional)
            for (StrokeCounting way : {StrokeCounting::Traditional, StrokeCounting::Written})
                EXPECT_EQ(Strokes(way, t.character), t.strokes) << U8(t.character);
    }
    // Whole names: 孙鐘 and 孙鍾 are judged apart.
    std::vector<std::map<std::string, std::string>> rows = Rows(Judge({"孙鐘", "孙鍾", "孙钟"}).out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["笔画"], "10,20");
    EXPECT_EQ(rows[1]["笔画"], "10,17");
    EXPECT_EQ(rows[2]["笔画"], "10,17");
    EXPECT_EQ(rows[0]["五行"], "金,金") << "鐘 takes the element of 钟";
}

// Counted as written, as Taiwan and Hong Kong count, a character that is one of its own there is
// not counted as another; 按繁体 counts it by the traditional form the dictionary gives it.
TEST(TraditionalNames, CountedAsWrittenEveryCharacterIsItself)
{
    struct Case {
        const char* character;
        int traditional; // counted as its traditional form
        int written;     // the Kangxi radical in full plus the residual, of the character itself
    };
    const Case cases[] = {
        {"杰", 12, 8},  // 傑; 木 4 + 4
        {"云", 12, 4},  // 雲; 二 2 + 2
        {"台", 14, 5},  // 臺; 口 3 + 2
        {"采", 12, 8},  // 採; 釆 7 + 1
        {"筑", 16, 12}, // 築; 竹 6 + 6
        {"丰", 18, 4},  // 豐; 丨 1 + 3
        {"征", 15, 8},  // 徵; 彳 3 + 5
        {"岩", 23, 8},  // 巖; 山 3 + 5
        {"咸", 20, 9},  // 鹹; 口 3 + 6
        {"涌", 13, 11}, // 湧; 水 4 + 7
        {"里", 13, 7},  // 裏; 里 7
        {"孙", 10, 6},  // 孫; 子 3 + 3
        {"三", 3, 3},   // a numeral counts as its value either way
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Strokes(StrokeCounting::Traditional, c.character), c.traditional) << U8(c.character);
        EXPECT_EQ(Strokes(StrokeCounting::Written, c.character), c.written) << U8(c.character);
    }
    // 周杰倫's 人格 is 险灾 counted by 傑 and 大吉 counted as written.
    auto traditional = Rows(Judge({"周杰倫"}).out), written = Rows(Judge({"--strokes", "written", "周杰倫"}).out);
    ASSERT_EQ(traditional.size(), 1u);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(traditional[0]["笔画"], "8,12,10");
    EXPECT_EQ(written[0]["笔画"], "8,8,10");
    EXPECT_EQ(traditional[0]["人格吉凶"], "险灾");
    EXPECT_EQ(written[0]["人格吉凶"], "大吉");
    // The given characters that parents in Taiwan and Hong Kong choose, with no simplified form in
    // the dictionary, are read too.
    const Count given[] = {
        {"珮", 11}, {"姵", 9},  {"叡", 16}, {"澔", 16}, {"晧", 11}, {"濬", 18},
        {"琍", 12}, {"暐", 13}, {"鋐", 15}, {"衞", 16}, {"凃", 9},
    };
    for (const Count& c : given)
        EXPECT_EQ(Strokes(StrokeCounting::Written, c.character), c.strokes) << U8(c.character);
}

// A compound surname in traditional characters is read as one, judged as its simplified spelling
// is, and read as a surname is (尉遲 yù chí, 單 shàn).
TEST(TraditionalNames, CompoundSurnamesInTraditionalCharacters)
{
    const std::vector<std::string> traditional = {"歐陽修", "司馬光", "諸葛亮", "東方朔", "公孫策", "尉遲恭", "單雄信"};
    const std::vector<std::string> simplified = {"欧阳修", "司马光", "诸葛亮", "东方朔", "公孙策", "尉迟恭", "单雄信"};
    auto ours = Rows(Judge(traditional).out), theirs = Rows(Judge(simplified).out);
    ASSERT_EQ(ours.size(), traditional.size());
    ASSERT_EQ(theirs.size(), simplified.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(ours[i]["姓名"], traditional[i]);
        for (const char* column : {"笔画", "天格", "人格", "地格", "总格", "外格", "合格", "带调拼音", "三才"})
            EXPECT_EQ(ours[i][column], theirs[i][column]) << U8(traditional[i]) << " " << U8(column);
    }
    EXPECT_EQ(ours[0]["笔画"], "15,17,10");
    EXPECT_EQ(ours[5]["带调拼音"], "yù,chí,gōng");
    EXPECT_EQ(ours[6]["带调拼音"], "shàn,xióng,xìn");

    // Nor is the character a traditional surname stands for chosen for the given name (龍龙伯),
    // as the surname's own is not (孙子孙), unless all words are asked for.
    for (const char* surname : {"龍", "陳"}) {
        const char* own = std::string(surname) == "龍" ? "龙" : "陈";
        std::size_t held = 0, asked = 0;
        for (auto& row : Rows(Names({surname, "--chars", "all", "--single", "--limit", "0"}).out))
            held += row["姓名"].find(own) != std::string::npos;
        for (auto& row : Rows(Names({surname, "--chars", "all", "--single", "--limit", "0", "--all-words"}).out))
            asked += row["姓名"].find(own) != std::string::npos;
        EXPECT_EQ(held, 0u) << U8(surname);
        EXPECT_EQ(asked, 1u) << U8(surname);
    }
    Outcome names = Names({"諸葛", "--limit", "3"});
    ASSERT_EQ(names.status, 0) << names.err;
    for (auto& row : Rows(names.out))
        EXPECT_EQ(row["姓名"].substr(0, 4), "諸葛");
}

// --traditional writes the rows in traditional characters: the names, the header and the texts;
// counted 按繁体 each character is shown in the form it is counted by, counted as written a
// character that is one of Big5's own stays as it is, with its own count.
TEST(TraditionalNames, RowsInTraditionalCharacters)
{
    Outcome judged = Judge({"--traditional", "孙行者", "周杰伦"});
    ASSERT_EQ(judged.status, 0) << judged.err;
    EXPECT_TRUE(judged.out.starts_with("姓名\t筆畫\t天格")) << U8(judged.out);
    auto rows = Rows(judged.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["姓名"], "孫行者");
    EXPECT_EQ(rows[0]["筆畫"], "10,6,10");
    EXPECT_EQ(rows[0]["總格吉凶"], "險災") << "凶 stays in 吉凶";
    EXPECT_EQ(rows[0]["人格運"], "婦女德行優良運 富貴運 升官運");
    EXPECT_EQ(rows[1]["姓名"], "周傑倫");
    EXPECT_EQ(rows[1]["筆畫"], "8,12,10");
    auto written = Rows(Judge({"--traditional", "--strokes", "written", "孙行者", "周杰伦"}).out);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]["姓名"], "孫行者");
    EXPECT_EQ(written[0]["筆畫"], "10,6,10") << "孫 is written, and counted as written";
    EXPECT_EQ(written[1]["姓名"], "周杰倫");
    EXPECT_EQ(written[1]["筆畫"], "8,8,10");

    // names lists the same names in the same order, written in traditional characters.
    auto plain = Rows(Names({"孙", "--limit", "50"}).out);
    auto shown = Rows(Names({"孙", "--limit", "50", "--traditional"}).out);
    ASSERT_EQ(plain.size(), 50u);
    ASSERT_EQ(shown.size(), plain.size());
    const CountedCharacters& counted =
        *CountedCharacters::For(CharacterIndex::BuiltIn(), {StrokeCounting::Traditional, true});
    for (std::size_t i = 0; i < plain.size(); ++i) {
        std::string name = plain[i]["姓名"], written;
        for (std::size_t c = 0; c < name.size(); c += 2)
            written += counted.Shown(*counted.Find(name.substr(c, 2)));
        EXPECT_EQ(shown[i]["姓名"], written);
        EXPECT_EQ(shown[i]["筆畫"], plain[i]["笔画"]);
    }
    EXPECT_EQ(shown[0]["姓名"].substr(0, 2), "孫");
}

// A character left out that is no candidate's own leaves out the one it stands for; one that
// stands for none is refused, as a bad --first is, instead of leaving out nothing.
TEST(TraditionalNames, ExcludedTraditionalCharacters)
{
    auto count = [](const std::vector<std::string>& args, const char* character) {
        Outcome found = Names(args);
        EXPECT_EQ(found.status, 0) << found.err;
        std::size_t n = 0;
        for (auto& row : Rows(found.out))
            n += row["姓名"].find(character) != std::string::npos;
        return n;
    };
    // (钟 is one no one names a child with: all words are asked for)
    EXPECT_GT(count({"李", "--single", "--chars", "all", "--all-words", "--limit", "0"}, "钟"), 0u);
    EXPECT_EQ(count({"李", "--single", "--chars", "all", "--all-words", "--limit", "0", "--exclude", "鐘"}, "钟"), 0u);
    EXPECT_GT(count({"李", "--first", "明", "--limit", "0"}, "陈"), 0u);
    EXPECT_EQ(count({"李", "--first", "明", "--limit", "0", "--exclude", "陳"}, "陈"), 0u);
    EXPECT_GT(count({"陳", "--first", "志", "--limit", "0"}, "华"), 0u);
    EXPECT_EQ(count({"陳", "--first", "志", "--limit", "0", "--exclude", "明,華"}, "华"), 0u);

    Outcome refused = Names({"孙", "--exclude", "明乂"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              U8("naming-cli: names: --exclude: '乂' is neither a dictionary character nor a traditional form of one: "
                 "no name holds it\n"));
    Outcome fixed = Names({"陈", "--first", "志", "--exclude", "誌"});
    EXPECT_EQ(fixed.status, 2) << "誌 stands for 志, which is fixed";
}

// A UTF-8 text with a byte-order mark, as Windows' Notepad saves one, loses none of its names.
TEST(TraditionalNames, AByteOrderMarkIsNoPartOfTheFirstName)
{
    Outcome judged = Judge({"-"}, "\xEF\xBB\xBF" + U8("陳志明\n孙行者\n"));
    EXPECT_EQ(judged.status, 0) << judged.err;
    auto rows = Rows(judged.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["姓名"], "陳志明");
    // Only at the start: within the text it is a character that GBK has not got.
    Outcome later = Judge({"-"}, U8("孙行者\n") + "\xEF\xBB\xBF" + U8("陳志明\n"));
    EXPECT_EQ(later.status, 1);
}
