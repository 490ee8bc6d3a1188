/*
 * Tests the judge and names commands end to end by running RunJudge and RunNames on string
 * streams, then checking the exit status, standard output and standard error. The literals are GBK
 * and are converted to UTF-8 before each run, as a terminal would pass them. TSV output is
 * converted back to GBK and split into rows keyed by the header's names, so fields can be compared
 * column by column. Most names tests run against NameFixture's small index, whose results can be
 * worked out by hand. Judge tests, and names tests without an index, use the four-argument
 * overload. Status 0 is success, 1 means a name or the output failed, and 2 means bad arguments,
 * reported on one error line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FortuneTables.h"
#include "GbkText.h"
#include "JudgeCommand.h"
#include "NameCommands.h"
#include "NameFixture.h"
#include "NamesCommand.h"
#include "TestText.h"

using namespace vuvu;

namespace {

// What one command run leaves behind: its exit status and everything written to each stream. The
// text is UTF-8 unless GBK output was asked for.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The commands' own texts are UTF-8, as typed on a terminal.
std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

// Converts each text in order, so argument positions stay as written.
std::vector<std::string> U8(const std::vector<std::string>& gbk)
{
    std::vector<std::string> utf8;
    for (const std::string& text : gbk)
        utf8.push_back(U8(text));
    return utf8;
}

// Runs judge with the given arguments. The input is read as standard input only when the arguments
// include "-".
Outcome Judge(const std::vector<std::string>& args, const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    // The false flag keeps the output UTF-8. Passing true gives the same GBK bytes as the --gbk
    // option, as GbkPrintsTheBytesUnconverted checks.
    int status = vuvu::RunJudge(U8(args), false, in, out, err);
    return {status, out.str(), err.str()};
}

// Runs names against the fixture's index instead of the four-argument overload's, so the results
// are the handful of names the fixture allows.
Outcome Names(const NameFixture& f, const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    int status = vuvu::RunNames(U8(args), false, out, err, f.index);
    return {status, out.str(), err.str()};
}

// The TSV rows as maps from the header's names (GBK) to the fields (GBK).
std::vector<std::map<std::string, std::string>> Rows(const std::string& tsv)
{
    // The output is converted to GBK first, so keys and values compare directly with the tests'
    // GBK literals. The dereference assumes the command wrote valid UTF-8.
    std::vector<std::string> lines = SplitLines(*Utf8ToGbk(tsv), "\n");
    std::vector<std::map<std::string, std::string>> rows;
    if (lines.empty())
        return rows;
    // The header and each row get the same appended tab before splitting, so both are split alike
    // and their field counts can be compared.
    std::vector<std::string> header = SplitLines(lines[0] + "\t", "\t");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields = SplitLines(lines[i] + "\t", "\t");
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < header.size(); ++c)
            row[header[c]] = c < fields.size() ? fields[c] : "<missing>";
        EXPECT_EQ(fields.size(), header.size()) << lines[i];
        rows.push_back(row);
    }
    return rows;
}

// The 姓名 column in output order, as GBK.
std::vector<std::string> NameColumn(const std::string& tsv)
{
    std::vector<std::string> names;
    for (auto& row : Rows(tsv))
        names.push_back(row["姓名"]);
    return names;
}

TEST(JudgeCommand, RowsOfTheReportExamples)
{
    // The first two names are checked against the full table below. The third differs only in its
    // last character, which is not common. The grids agree with the sums: for 孙行者 (10,6,10), 天格 11
    // = 10+1, 人格 16 = 10+6, 地格 16 = 6+10, 总格 26 and 外格 11 = 10+1.
    Outcome judged = Judge({"孙行者", "孙行", "孙孓"});
    EXPECT_EQ(judged.status, 0);
    EXPECT_EQ(judged.err, "");
    // The header begins with the name, the strokes and the five grids in this order.
    EXPECT_TRUE(judged.out.starts_with(U8("姓名\t笔画\t天格\t人格\t地格\t总格\t外格\t")));
    std::vector<std::map<std::string, std::string>> rows = Rows(judged.out);
    ASSERT_EQ(rows.size(), 3u);
    // A row of fields per name, as judge writes it.
    // clang-format off
    const std::map<std::string, std::string> expected[] = {
        {{"姓名", "孙行者"}, {"笔画", "10,6,10"}, {"天格", "11"}, {"人格", "16"}, {"地格", "16"},
         {"总格", "26"}, {"外格", "11"}, {"天格吉凶", "大吉"}, {"人格吉凶", "大吉"}, {"地格吉凶", "大吉"},
         {"总格吉凶", "险灾"}, {"外格吉凶", "大吉"}, {"天格运", "妇女德行优良运"},
         {"人格运", "妇女德行优良运 富贵运 升官运"}, {"地格运", "妇女德行优良运 富贵运 升官运"},
         {"总格运", "女性寡运"}, {"外格运", ""}, {"劫数", "一生平安"}, {"五行", "金,水,火"},
         {"拼音", "sun,xing,zhe"}, {"常用字", "yes,yes,yes"}, {"大吉数", "4"}, {"合格", "no"}},
        {{"姓名", "孙行"}, {"笔画", "10,6"}, {"天格", "11"}, {"人格", "16"}, {"地格", "7"}, {"总格", "16"},
         {"外格", ""}, {"天格吉凶", "大吉"}, {"人格吉凶", "大吉"}, {"地格吉凶", "大吉"}, {"总格吉凶", "大吉"},
         {"外格吉凶", ""}, {"天格运", "妇女德行优良运"}, {"人格运", "妇女德行优良运 富贵运 升官运"},
         {"地格运", ""}, {"总格运", ""}, {"外格运", ""}, {"劫数", "一生平安"}, {"五行", "金,水"},
         {"拼音", "sun,xing"}, {"常用字", "yes,yes"}, {"大吉数", "4"}, {"合格", "yes"}},
    };
    // clang-format on
    for (std::size_t r = 0; r < 2; ++r)
        for (const auto& [column, value] : expected[r])
            EXPECT_EQ(rows[r][column], value) << rows[r]["姓名"] << " " << column;
    // Only the fields where 孙孓 differs from the table are checked.
    EXPECT_EQ(rows[2]["常用字"], "yes,no") << "孓 is not a common character";
    // With one given character, 外格 is empty, as it is for 孙行.
    EXPECT_EQ(rows[2]["外格"], "");
}

TEST(JudgeCommand, ReadingsTonesSancaiAndCompoundSurnames)
{
    // Mixes single surnames with four compound ones, whose 天格 is the sum of both surname
    // characters: 欧阳 gives 15 + 17 = 32.
    Outcome judged =
        Judge({"孙行者", "李白", "王菲", "张三丰", "单雄信", "欧阳修", "司马光", "诸葛亮", "上官婉儿", "尉迟恭"});
    EXPECT_EQ(judged.status, 0) << judged.err;
    std::vector<std::map<std::string, std::string>> rows = Rows(judged.out);
    ASSERT_EQ(rows.size(), 10u);
    // clang-format off
    // A table laid out by hand: one name a line, its columns in the order of the row.
    const std::vector<std::vector<std::string>> expected = {
        // 姓名 笔画 天 人 地 总 外 带调拼音 平仄 音律 三才 三才生克
        {"孙行者", "10,6,10", "11", "16", "16", "26", "11", "sūn,xíng,zhě", "平平仄", "", "木土土", "木克土,比和"},
        {"李白", "7,5", "8", "12", "6", "12", "", "lǐ,bái", "仄平", "", "金木土", "金克木,木克土"},
        {"王菲", "5,14", "6", "19", "15", "19", "", "wáng,fēi", "平平", "", "土水土", "土克水,土克水"},
        {"张三丰", "11,3,18", "12", "14", "21", "32", "19", "zhāng,sān,fēng", "平平平", "同调", "木火木", "木生火,木生火"},
        {"单雄信", "12,12,9", "13", "24", "21", "33", "10", "shàn,xióng,xìn", "仄平仄", "双声", "火火木", "比和,木生火"},
        {"欧阳修", "15,17,10", "32", "27", "11", "42", "16", "ōu,yáng,xiū", "平平平", "", "木金木", "金克木,金克木"},
        {"司马光", "5,10,6", "15", "16", "7", "21", "6", "sī,mǎ,guāng", "平仄平", "", "土土金", "比和,土生金"},
        {"诸葛亮", "16,15,9", "31", "24", "10", "40", "17", "zhū,gě,liàng", "平仄仄", "", "木火水", "木生火,水克火"},
        {"上官婉儿", "3,8,11,8", "11", "19", "19", "30", "11", "shàng,guān,wǎn,ér", "仄平仄平", "", "木水水", "水生木,比和"},
        {"尉迟恭", "11,19,10", "30", "29", "11", "40", "12", "yù,chí,gōng", "仄平平", "", "水水木", "比和,水生木"},
    };
    // clang-format on
    const char* columns[] = {"姓名", "笔画",     "天格", "人格", "地格", "总格",
                             "外格", "带调拼音", "平仄", "音律", "三才", "三才生克"};
    // Fields are compared as UTF-8, so a failure prints readable text.
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (std::size_t c = 0; c < std::size(columns); ++c)
            EXPECT_EQ(U8(rows[r][columns[c]]), U8(expected[r][c])) << U8(expected[r][0]) << " " << U8(columns[c]);

    // A compound surname alone and a five-character name are each rejected. Each gets one error
    // line that names its argument position and quotes the name, and the status is 1.
    Outcome alone = Judge({"欧阳", "欧阳修文章"});
    EXPECT_EQ(alone.status, 1);
    EXPECT_EQ(alone.err,
              U8("naming-cli: judge: name 1: has 2 characters, a compound surname alone; a name is a surname "
                 "and one or two given characters (欧阳)\n"
                 "naming-cli: judge: name 2: has 5 characters; a name is a surname and one or two given "
                 "characters (欧阳修文章)\n"));
}

// Rows put together from pieces rendered once are the rows of each name judged alone, in both
// formats and both encodings, for single and compound surnames.
TEST(NameCommands, RowsOfALongListAreTheRowsOfEachNameAlone)
{
    // Eight runs (2 surnames × 2 formats × 2 shapes) on the four-argument overload, each long
    // enough to sample.
    for (const char* surname : {"孙", "欧阳"})
        for (const char* format : {"tsv", "json"})
            for (const char* shape : {"--limit=3000", "--single"}) {
                std::ostringstream out, err;
                ASSERT_EQ(vuvu::RunNames(U8({surname, shape, "--format", format}), false, out, err), 0) << err.str();
                std::vector<std::string> lines = SplitLines(out.str(), "\n");
                bool json = std::string(format) == "json";
                ASSERT_GT(lines.size(), 100u);
                std::size_t first = json ? 1 : 1, last = json ? lines.size() - 1 : lines.size();
                // A step of 211 samples rows spread through the list without judging every one.
                for (std::size_t i = first; i < last; i += 211) {
                    std::string row = lines[i];
                    // Rows of a JSON array are separated by commas, but judge's one-row array has
                    // none, so the comma is dropped before comparing.
                    if (json && row.back() == ',')
                        row.pop_back();
                    // A JSON row begins with the name key, so the first `: "` opens the name. In
                    // TSV the name is the first field.
                    std::string name = row.substr(json ? row.find(": \"") + 3 : 0);
                    name = name.substr(0, name.find(json ? '"' : '\t'));
                    Outcome alone = Judge({"--format", format, *Utf8ToGbk(name)});
                    std::vector<std::string> own = SplitLines(alone.out, "\n");
                    // One judged name gives a header and a row in TSV, or "[", a row and "]" in
                    // JSON. own[1] is the row either way.
                    ASSERT_EQ(own.size(), json ? 3u : 2u) << alone.out;
                    EXPECT_EQ(row, own[1]) << format;
                }
            }
}

TEST(JudgeCommand, JsonHasTheSameFieldsUnderEnglishKeys)
{
    Outcome judged = Judge({"--format", "json", "孙行者", "孙行"});
    EXPECT_EQ(judged.status, 0);
    // Converted to GBK so the pieces can be written as GBK literals.
    std::string json = *Utf8ToGbk(judged.out);
    EXPECT_TRUE(json.starts_with("[\n{\"name\": \"孙行者\", \"strokes\": [10, 6, 10], \"heaven\": 11, \"person\": 16, "
                                 "\"earth\": 16, \"total\": 26, \"outer\": 11, "))
        << judged.out;
    // Each piece is searched for anywhere, so field order is checked only within a piece. The
    // first name's pieces end with its closing "}", and the last piece ends the array.
    for (
        const char* piece :
        {"\"total_tags\": [\"女性寡运\"]",
         "\"person_tags\": [\"妇女德行优良运\", \"富贵运\", "
         "\"升官运\"]",
         "\"common\": [true, true, true]",
         "\"passes\": false, \"pinyin_tones\": [\"sūn\", \"xíng\", \"zhě\"], "
         "\"tone_pattern\": \"平平仄\", \"sound_marks\": [], \"sancai\": \"木土土\", "
         "\"sancai_relations\": [\"木克土\", \"比和\"], \"unnamed_chars\": [\"者\"], \"gender\": \"男\", "
         "\"char_genders\": [\"男\", \"中\"], \"meanings\": [\"品行端正，志在远行\", \"助词\"], \"standard_levels\": [1, 1], "
         "\"char_commonness\": [\"较常见 0.03%，男 0.04%，女 0.01%\", \"少见 <0.01%，男 <0.01%，女 <0.01%\"], "
         "\"cautions\": [\"是常用词：行者\"], \"jyutping\": [\"syun1\", \"hang4\", \"ze2\"], "
         "\"romanized\": [\"SUN XINGZHE\", \"SUEN HANG CHE\", \"SUN HSING-CHE\"], "
         "\"glosses\": [\"grandchild, descendent\", \"go; walk; move, travel\", \"that which; he who; those who\"]}",
         "{\"name\": \"孙行\", ", "\"outer\": null", "\"passes\": true, ",
         "\"sancai_relations\": [\"木克土\", \"土生金\"], \"unnamed_chars\": [], \"gender\": \"男\", "
         "\"char_genders\": [\"男\"], \"meanings\": [\"品行端正，志在远行\"], \"standard_levels\": [1], "
         "\"char_commonness\": [\"较常见 0.03%，男 0.04%，女 0.01%\"], "
         "\"cautions\": [], \"jyutping\": [\"syun1\", \"hang4\"], "
         "\"romanized\": [\"SUN XING\", \"SUEN HANG\", \"SUN HSING\"], "
         "\"glosses\": [\"grandchild, descendent\", \"go; walk; move, travel\"]}\n]\n"})
        EXPECT_NE(json.find(piece), std::string::npos) << piece;
    // "-" reads standard input, which is empty here.
    EXPECT_EQ(Judge({"--format=json", "-"}).out, "[]\n") << "no names, an empty array";
}

// judge still judges a name with a character that no one names a child with, and marks it:
// the given characters of the list, each once; the surname is the family's and is not marked.
TEST(JudgeCommand, MarksTheCharactersThatNoOneNamesAChildWith)
{
    // The name, its TSV 不宜字 field (comma-separated) and its JSON unnamed_chars array.
    struct Case {
        const char* name;
        const char* marked;
        const char* json;
    };
    // 孙乎乎 marks 乎 once, however many times it appears. In 于于乎 the given 于 is marked while the
    // surname 于 is not.
    const Case cases[] = {
        {"孙行者", "者", "[\"者\"]"},
        {"孙乎", "乎", "[\"乎\"]"},
        {"孙之", "", "[]"}, // 王羲之, 安之: a character of real given names
        {"孙不行", "不", "[\"不\"]"},
        {"孙行死", "死", "[\"死\"]"},
        {"孙我的", "我,的", "[\"我\", \"的\"]"},
        {"孙乎乎", "乎", "[\"乎\"]"},
        {"于行君", "", "[]"},
        {"于于乎", "于,乎", "[\"于\", \"乎\"]"},
    };
    // Each case is judged twice, once as TSV and once as JSON.
    for (const Case& c : cases) {
        Outcome judged = Judge({c.name});
        EXPECT_EQ(judged.status, 0) << judged.err;
        std::vector<std::map<std::string, std::string>> rows = Rows(judged.out);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["不宜字"], c.marked) << c.name;
        std::string json = *Utf8ToGbk(Judge({"--format", "json", c.name}).out);
        // The match runs up to the following gender key, so the whole array is checked rather than
        // a prefix of it.
        EXPECT_NE(json.find("\"unnamed_chars\": " + std::string(c.json) + ", \"gender\""), std::string::npos) << json;
    }
    EXPECT_TRUE(Judge({"孙行"}).out.starts_with(U8("姓名\t"))) << "the header still begins with the name";
    EXPECT_NE(Judge({"孙行"}).out.find(
                  U8("\t三才生克\t不宜字\t性别倾向\t各字性别\t寓意\t规范字级\t字频\t提醒\t粤拼\t罗马字\t英文释义\n")),
              std::string::npos)
        << "the columns of the lexicon after it";
}

// The gender a name leans to, for names whose gender any Chinese speaker knows: 男 or 女 when a
// given character leans that way and none the other, else 中; each given character's own, and
// its meaning.
TEST(JudgeCommand, TellsTheGenderANameLeansToAndWhatItsCharactersMean)
{
    // The name, the gender it leans to, and each given character's gender, comma-separated.
    struct Case {
        const char* name;
        const char* gender;
        const char* genders;
    };
    const Case cases[] = {
        {"王建国", "男", "男,男"}, {"李淑芬", "女", "女,女"}, {"张伟", "男", "男"},      {"王芳", "女", "女"},
        {"孙志强", "男", "男,男"}, {"陈婷婷", "女", "女,女"}, {"王浩然", "男", "男,中"}, {"李思远", "男", "中,男"},
        {"张欣怡", "女", "女,女"}, {"徐嘉怡", "女", "中,女"}, {"刘子涵", "中", "中,中"}, {"王宇", "男", "男"},
        {"黄俊杰", "男", "男,男"}, {"林雅婷", "女", "女,女"}, {"欧阳娜", "女", "女"},    {"孙梓萱", "女", "中,女"},
        {"王子轩", "男", "中,男"}, {"李浩婷", "中", "男,女"}, {"李祥", "男", "男"},      {"王丹", "女", "女"},
        {"张颖", "女", "女"},      {"赵天宇", "男", "男,男"}, {"周梦琪", "女", "女,中"}, {"王轩", "男", "男"},
    };
    for (const Case& c : cases) {
        std::vector<std::map<std::string, std::string>> rows = Rows(Judge({c.name}).out);
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0]["性别倾向"], c.gender) << c.name;
        EXPECT_EQ(rows[0]["各字性别"], c.genders) << c.name;
        std::string meanings = rows[0]["寓意"];
        // The commas must match. 王浩然's "男,中" has one comma, so 寓意 must hold two meanings joined by
        // one comma.
        EXPECT_EQ(std::count(meanings.begin(), meanings.end(), ','),
                  std::count(c.genders, c.genders + std::strlen(c.genders), ','))
            << c.name << ": one meaning per given character";
        // An empty meaning would show up as two adjacent commas or as a trailing comma.
        EXPECT_EQ(meanings.find(",,"), std::string::npos) << c.name;
        EXPECT_FALSE(meanings.empty() || meanings.back() == ',') << c.name;
    }
    std::vector<std::map<std::string, std::string>> rows = Rows(Judge({"孙浩"}).out);
    EXPECT_EQ(rows[0]["寓意"], "浩大广阔，气魄宏伟");
    // 仝 is a character the lexicon has no meaning for. In JSON its meaning is null.
    std::string json = *Utf8ToGbk(Judge({"--format", "json", "孙仝"}).out);
    EXPECT_NE(json.find("\"char_genders\": [\"中\"], \"meanings\": [null], \"standard_levels\": [3], "
                        "\"char_commonness\": [\"少见 <0.01%，男 <0.01%，女 <0.01%\"], \"cautions\": [], \"jyutping\""),
              std::string::npos)
        << "a character the lexicon does not describe: " << json;
}

TEST(JudgeCommand, NamesItCannotJudgeAreReportedAndTheOthersJudged)
{
    const std::string emoji = "\xF0\x9F\x98\x80"; // UTF-8, outside GBK
    // The input lines run as follows: 1 孙行者 passes; 2 is blank and skipped; 3 孙卨 has an unknown
    // character; 4 孙 with CRLF has one character; 5 is 孙行 once trimmed; 6 holds the emoji; 7 is
    // not UTF-8; 8 has four characters; 9 孙行 passes. Blank lines still count toward the line
    // numbers.
    Outcome judged = Judge({"-"}, U8("孙行者\n\n孙卨\n孙\r\n  孙行  \n孙") + emoji + U8("者\n") + "\xff\xfe\n" +
                                      U8("张三丰四\n孙行\n"));
    // Status 1 because some lines failed, yet every good line is still judged and printed.
    EXPECT_EQ(judged.status, 1);
    EXPECT_EQ(NameColumn(judged.out), (std::vector<std::string>{"孙行者", "孙行", "孙行"}))
        << "blank lines are skipped, blanks around a name ignored";
    std::vector<std::string> errors = SplitLines(judged.err, "\n");
    ASSERT_EQ(errors.size(), 5u) << judged.err;
    const std::string expected[] = {
        U8("line 3: '卨' is neither in the stroke dictionary nor among its traditional characters (孙卨)"),
        U8("line 4: has 1 character; a name is a surname and one or two given characters (孙)"),
        "line 6: '" + emoji + "' cannot be written in GBK",
        "line 7: not UTF-8",
        "line 8: has 4 characters;",
    };
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_TRUE(errors[i].starts_with("naming-cli: judge: ")) << errors[i];
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i];
    }
    // Names given as arguments are numbered "name N" instead of "line N".
    Outcome fromArguments = Judge({"孙行", "a孙"});
    EXPECT_EQ(fromArguments.status, 1);
    EXPECT_EQ(fromArguments.err, U8("naming-cli: judge: name 2: 'a' is not a Chinese character (a孙)\n"));
}

TEST(JudgeCommand, BadArgumentsExitWithTwoAndOneLine)
{
    // In order: no names, an unknown format, --format without a value, an unknown option, and
    // --gbk given a value.
    const std::vector<std::string> cases[] = {
        {}, {"--format", "xml", "孙行"}, {"--format"}, {"--bogus", "孙行"}, {"--gbk=yes", "孙行"},
    };
    for (const auto& args : cases) {
        Outcome judged = Judge(args);
        EXPECT_EQ(judged.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(judged.out, "");
        EXPECT_EQ(SplitLines(judged.err, "\n").size(), 1u) << judged.err;
    }
}

TEST(JudgeCommand, GbkPrintsTheBytesUnconverted)
{
    std::istringstream in;
    std::ostringstream out, err;
    // The true flag, the --gbk option and the UTF-8 output converted afterwards must all give the
    // same bytes.
    EXPECT_EQ(vuvu::RunJudge({U8("孙行")}, true, in, out, err), 0);
    std::ostringstream local;
    EXPECT_EQ(vuvu::RunJudge({"--gbk", U8("孙行")}, false, in, local, err), 0);
    EXPECT_EQ(out.str(), local.str());
    EXPECT_EQ(out.str(), *Utf8ToGbk(Judge({"孙行"}).out));
    // The bytes compare directly with a GBK literal.
    EXPECT_NE(out.str().find("孙行\t10,6\t"), std::string::npos);
}

TEST(NamesCommand, OptionsChooseTheFixturesNames)
{
    NameFixture f;
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> names;
    };
    // The fixture's 孙 takes its given characters from 玉 行 君 丁 by default; --chars all adds 羽.
    // Elements: 玉 and 君 are 木, 行 is 水, 丁 is 火. So "木, 水" keeps the four names without 丁, and a
    // space after the comma is accepted. --exclude=行,君 leaves only 孙玉丁. No common given character
    // is 金, so the last case finds none.
    const Case cases[] = {
        {{"孙"}, {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        {{"--limit", "2", "孙"}, {"孙玉行", "孙行君"}},
        {{"孙", "--limit=0"}, {"孙玉行", "孙行君", "孙行丁", "孙行玉", "孙君行", "孙玉丁"}},
        {{"孙", "--element", "木, 水"}, {"孙玉行", "孙行君", "孙行玉", "孙君行"}},
        {{"孙", "--exclude=行,君"}, {"孙玉丁"}},
        {{"孙", "--first", "行"}, {"孙行君", "孙行丁", "孙行玉"}},
        {{"孙", "--second=行"}, {"孙玉行", "孙君行"}},
        {{"孙", "--single"}, {"孙行", "孙玉", "孙君"}},
        {{"孙", "--girl"}, {"孙行丁", "孙玉丁"}},
        {{"孙", "--chars", "all", "--first", "羽"}, {"孙羽君", "孙羽丁", "孙羽玉"}},
        {{"孙", "--chars", "all"},
         {"孙玉行", "孙玉羽", "孙行君", "孙羽君", "孙行丁", "孙羽丁", "孙行玉", "孙羽玉", "孙君行", "孙君羽",
          "孙玉丁"}},
        {{"孙", "--chars", "all", "--all-words"},
         {"孙玉行", "孙玉羽", "孙行君", "孙羽君", "孙行丁", "孙羽丁", "孙玉孙", "孙行玉", "孙羽玉", "孙君行", "孙君羽",
          "孙玉丁", "孙君孙"}},
        {{"孙", "--chars", "common", "--element", "金"}, {}},
    };
    for (const Case& c : cases) {
        Outcome found = Names(f, c.args);
        EXPECT_EQ(found.status, 0) << found.err;
        // No name: one line on standard error says why.
        EXPECT_EQ(found.err.empty(), !c.names.empty()) << found.err;
        EXPECT_EQ(NameColumn(found.out), c.names) << testing::PrintToString(U8(c.args));
    }
    Outcome json = Names(f, {"孙", "--format", "json", "--limit", "1"});
    // The strokes 10, 5, 6 are the fixture's counts for 孙, 玉 and 行.
    EXPECT_TRUE(json.out.starts_with(U8("[\n{\"name\": \"孙玉行\", \"strokes\": [10, 5, 6], "))) << json.out;
}

TEST(NamesCommand, BadOptionsExitWithTwoAndOneLine)
{
    NameFixture f;
    // The cases include two surnames, a character the fixture lacks, --first with --second,
    // --single with --first, and an exclusion that removes the required first character.
    const std::vector<std::string> cases[] = {
        {},
        {"孙", "张"},
        {"卨"},
        {"孙行"},
        {"a"},
        {"孙", "--first", "卨"},
        {"孙", "--second", "行者"},
        {"孙", "--first", "行", "--second", "君"},
        {"孙", "--single", "--first", "行"},
        {"孙", "--limit", "x"},
        {"孙", "--limit", "-1"},
        {"孙", "--limit", ""},
        {"孙", "--limit"},
        {"孙", "--chars", "some"},
        {"孙", "--element", "金风"},
        {"孙", "--element", ","},
        {"孙", "--exclude", "a"},
        {"孙", "--first", "行", "--exclude", "丁行"},
        {"孙", "--format", "csv"},
        {"孙", "--girl=yes"},
        {"孙", "--all-words=no"},
        {"孙", "--from"},
        {"孙", "--from", ""},
        {"孙", "--from", "诗"},
        {"孙", "--from", ", ，"},
        {"孙", "--from", "诗经,唐诗"},
        {"孙", "--bogus"},
        {"孙", "\xff"},
    };
    for (const auto& args : cases) {
        Outcome found = Names(f, args);
        EXPECT_EQ(found.status, 2) << testing::PrintToString(U8(args));
        EXPECT_EQ(found.out, "");
        EXPECT_EQ(SplitLines(found.err, "\n").size(), 1u) << found.err;
        EXPECT_TRUE(found.err.starts_with("naming-cli: names: ")) << found.err;
    }
}

// What each option cannot take is said in its own words; an unknown one lists every option.
TEST(NamesCommand, ABadOptionSaysWhatItTakes)
{
    NameFixture f;
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is compared as the whole line. The unknown-option message lists every option in
    // a fixed order.
    const Case cases[] = {
        {{"孙", "--bogus"},
         "unknown option '--bogus' (--single, --first, --second, --chars, --nonstandard, --element, --birth, "
         "--favour, --boy, --girl, --exclude, --from, --all-words, --limit, --varied-tones, --end-level, "
         "--end-oblique, --sancai, --strokes, --traditional, --format, --gbk)"},
        {{"孙", "--girl=yes"}, "--girl takes no value"},
        {{"孙", "--end-level=1"}, "--end-level takes no value"},
        {{"孙", "--limit"}, "--limit needs a value"},
        {{"孙", "--limit", "x"}, "--limit takes a whole number of names (0 for all)"},
        {{"孙", "--limit=-1"}, "--limit takes a whole number of names (0 for all)"},
        {{"孙", "--chars", "some"}, "--chars takes common or all"},
        {{"孙", "--strokes", "odd"}, "--strokes takes traditional or written"},
        {{"孙", "--format", "csv"}, "--format takes tsv or json"},
        {{"孙", "--from="}, "--from needs works"},
        {{"孙", "--end-level", "--end-oblique"}, "--end-level and --end-oblique exclude each other"},
        {{"孙", "--end-oblique", "--end-level"}, "--end-level and --end-oblique exclude each other"},
    };
    for (const Case& c : cases) {
        Outcome found = Names(f, c.args);
        EXPECT_EQ(found.status, 2) << c.message;
        EXPECT_EQ(found.err, "naming-cli: names: " + std::string(c.message) + "\n");
    }
}

// A surname whose 天格 carries 女性寡运 leaves no name for a girl, and says so.
TEST(NamesCommand, SaysWhyNoNameIsForAGirl)
{
    // Picks the first entry in index order with a positive commonRank whose count + 1, the 天格 of a
    // single surname, carries the widow tag.
    const vuvu::CharacterIndex& index = vuvu::CharacterIndex::BuiltIn();
    const vuvu::DictionaryEntry* surname = nullptr;
    for (const vuvu::DictionaryEntry& e : index.Entries())
        if (!surname && e.commonRank > 0 && HasFortuneTag(WidowTag(), e.strokes + 1))
            surname = &e;
    ASSERT_NE(surname, nullptr);
    std::ostringstream out, err;
    // The command still succeeds with status 0, but prints no rows and gives --girl as the reason.
    EXPECT_EQ(vuvu::RunNames({U8(std::string(surname->character)), "--girl"}, false, out, err), 0);
    EXPECT_EQ(Rows(out.str()).size(), 0u);
    EXPECT_NE(err.str().find("no name passes --girl"), std::string::npos) << err.str();
}

// No name: standard error says which choice leaves none, and why, and the change that gives
// names; the status is 0 and the output its header alone.
TEST(NamesCommand, SaysWhichChoiceLeavesNoName)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> pieces; // of the line on standard error
    };
    const Case cases[] = {
        // 思 (9 strokes) second: 外格 is 9 + 1 = 10, 险灾, whatever the first character.
        // 思 first gives 李 (7) 人格 16, 大吉; 孙 (10) 人格 19, no better.
        {{"李", "--second", "思"},
         {"外格 10 (险灾) is the same for every name", "思 as the first character gives names"}},
        {{"孙", "--second", "思"}, {"外格 10 (险灾) is the same for every name of 孙"}},
        // 李 (7) with 嘉 (14) first: 人格 21 carries 女性寡运.
        {{"李", "--first", "嘉", "--girl"}, {"人格 21 of 李 with 嘉", "女性寡运", "no name passes --girl"}},
        // No grid decides it: the options together leave none, and one of them taken back gives names.
        {{"孙", "--from", "论语", "--first", "行", "--element", "水", "--sancai", "--end-oblique", "--varied-tones"},
         {"no name meets every option together; without --sancai there are names"}},
    };
    // Every case succeeds with status 0, prints the header alone and gives exactly one error line
    // containing each listed piece.
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(vuvu::RunNames(U8(c.args), false, out, err), 0) << err.str();
        EXPECT_EQ(Rows(out.str()).size(), 0u) << out.str();
        EXPECT_EQ(SplitLines(err.str(), "\n").size(), 1u) << err.str();
        for (const char* piece : c.pieces)
            EXPECT_NE(err.str().find(U8(piece)), std::string::npos) << U8(piece) << " in " << err.str();
    }
}

// Rows that cannot be written are no success.
TEST(NameCommands, AnOutputThatFailsFailsTheCommand)
{
    // The bad bit makes every write to the output fail, and both commands must then return 1.
    NameFixture f;
    std::istringstream in;
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(vuvu::RunJudge({U8("孙行")}, false, in, out, err), 1);
    EXPECT_EQ(vuvu::RunNames({U8("孙")}, false, out, err, f.index), 1);
    // Each failed command writes one line, so the two runs leave two lines in err.
    EXPECT_EQ(SplitLines(err.str(), "\n").size(), 2u) << err.str();
}

TEST(NameCommands, LeavesTheActionsAloneAndHelps)
{
    std::istringstream in;
    std::ostringstream out, err;
    // Commands other than judge and names, and empty arguments, return nullopt and are left to the
    // caller.
    EXPECT_EQ(vuvu::RunNameCommand({"query"}, false, in, out, err), std::nullopt);
    EXPECT_EQ(vuvu::RunNameCommand({}, false, in, out, err), std::nullopt);
    // --help prints the usage to standard output and returns 0.
    EXPECT_EQ(vuvu::RunNameCommand({"names", "--help"}, false, in, out, err), 0);
    EXPECT_EQ(out.str(), vuvu::NameCommandsUsage());
    EXPECT_NE(out.str().find(U8("Order of names: more 大吉 grids first")), std::string::npos);
}

} // namespace
