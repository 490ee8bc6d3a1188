/*
 * Routes naming-cli's whole-name commands. RunNameCommand takes the words that main leaves after
 * its own options and answers nullopt unless the first word is judge, names or bazi. Otherwise it
 * either prints the combined help or hands the remaining words to RunJudge, RunBazi or RunNames
 * and returns their exit status. The judge and names help is one GBK literal here;
 * NameCommandsUsage converts it to UTF-8 and joins it with bazi's usage, so naming-cli --help and
 * each command's --help print the same lines.
 */
#include "NameCommands.h"

#include <algorithm>
#include <ostream>

#include "BaziCommand.h"
#include "GbkText.h"
#include "JudgeCommand.h"
#include "NamesCommand.h"

namespace vuvu {

namespace {

// The judge and names part of --help, held as GBK bytes and printed only through
// NameCommandsUsage, which converts it. The leading blank line separates it from the action usage
// that naming-cli --help prints just before it. Its statements about options, columns, row order
// and exit status describe what NamesCommand.cpp, NameRowWriter.cpp and the judge command do, so a
// change to an option or a column there needs the matching change here.
const char kUsage[] =
    "\n"
    "usage: naming-cli [--gbk] judge [--strokes traditional|written] [--traditional] [--format tsv|json]\n"
    "                         [--] NAME... | -\n"
    "       naming-cli [--gbk] names SURNAME [OPTION...] [--format tsv|json]\n"
    "Whole names, one row each, for scripts:\n"
    "  judge NAME...       judges each name: a surname and one or two given characters\n"
    "  judge -             the same, one name a line from standard input (blank lines skipped)\n"
    "    Options come before the names, and -- ends them: every argument after the first name is\n"
    "    a name (xargs naming-cli judge -- judges a list whatever its lines begin with); a line of\n"
    "    standard input is always a name. A line longer than any name is refused at once.\n"
    "  names SURNAME       every full name that passes, best first:\n"
    "    --single          one given character (default: two)\n"
    "    --first C         the first given character is C; --second C: the second (not both)\n"
    "    --chars common|all   choose among the common characters and those that names use today\n"
    "                      (常用 and 古雅 in the lexicon; default) or the whole dictionary\n"
    "    --nonstandard     also choose the characters outside the national list of standard\n"
    "                      characters (通用规范汉字表), which a registry may not enter\n"
    "    --element 木水...  each chosen character has one of these elements (金木水火土)\n"
    "    --birth 'DATE TIME'  the elements that birth chart favours (see bazi), unless --element\n"
    "                      names them; by 扶抑 unless --favour says 补缺; all five when the\n"
    "                      method favours none. A date alone: what is favoured at all 12 时辰.\n"
    "                      What was followed, and what the other method gives, is one line on\n"
    "                      standard error\n"
    "    --favour 扶抑|补缺  (or fuyi|buque) the method --birth follows: 扶抑 by the day master's\n"
    "                      strength (default), 补缺 the elements the chart lacks\n"
    "    --boy             a boy's name: no chosen character is a girl's (女 in the lexicon)\n"
    "    --girl            a girl's name: no chosen character is a boy's, and no grid, 天格\n"
    "                      included, is a number of the tag 女性寡运; with neither, no name holds\n"
    "                      a boy's character and a girl's together (a fixed one's counted too)\n"
    "    --exclude CHARS   never choose these characters\n"
    "    --all-words       also choose the characters that no one names a child with (不宜 in the\n"
    "                      lexicon: 乎 不 的 我 死 病 …), the surname's own, and the names with\n"
    "                      a 谐音 or 词语 caution (see 提醒 below)\n"
    "    --limit N         at most N names (default 100; 0 for all)\n"
    "    --from WORKS      names from the lines of these works (诗经,楚辞,论语,唐诗三百首,宋词三百首):\n"
    "                      two given characters of one line in its order, or one character of a\n"
    "                      line; each row adds 出处 source_line, 出处作品 source_work, 篇名\n"
    "                      source_title, 作者 source_author (null when none) and 出处数\n"
    "                      source_count (how many lines give the name; the first in the works'\n"
    "                      order is shown)\n"
    "    --varied-tones    no name whose characters all have one tone (同调)\n"
    "    --end-level, --end-oblique   the last character is 平 (tones 1, 2) or 仄 (3, 4)\n"
    "    --sancai          neither relation of the 三才 is a 克\n"
    "  Both read traditional characters too (陳志明, 歐陽修; a character to exclude leaves out the\n"
    "  dictionary character it is a form of), and take:\n"
    "    --strokes traditional|written   按繁体, the default: a dictionary character counts by its\n"
    "                      traditional form (钟 17, as 鍾), any other by itself (鐘 20, 鍾 17); or\n"
    "                      按字形, every character as written (杰 8, 云 4, 台 5)\n"
    "    --traditional     write the rows in traditional characters, a name's characters in the\n"
    "                      form they are counted by (孫行者; counted as written, 杰 stays 杰)\n"
    "  A compound surname (欧阳, 司马, 诸葛 ...; 歐陽) is read as one, by judge and names.\n"
    "  Both print TSV (default) or JSON, UTF-8 or with --gbk the GBK bytes.\n"
    "A name passes when each given character would be offered by its candidate list: 人格, 地格,\n"
    "总格 and, for two given characters, 外格 are usable numbers (天格 is shown, not judged).\n"
    "Order of names: more 大吉 grids first, a famous person's name (与名人同名) after the others of\n"
    "its count; then by the worse chosen given character, then the\n"
    "other, each by its standing in the lexicon (常用, 古雅, 少用, then the characters it does\n"
    "not describe), then, with --boy or --girl, whether it leans that way (a 中 character leans\n"
    "neither), then its name use (in how many given names of the Tang and Song poets it stands,\n"
    "most used first); then by the rank in the common list (most frequent first) of the chosen\n"
    "given characters, the rarer of two first, then that of the first given character;\n"
    "characters outside the list come after those in it, in GBK order. A fixed\n"
    "character takes no part in the order or in the filters of characters; the sound and 三才\n"
    "filters judge the whole name.\n"
    "Rows: TSV with one header line, or one JSON array of objects with these keys:\n"
    "  姓名 name, 笔画 strokes (10,6,10), 天格 heaven, 人格 person, 地格 earth, 总格 total,\n"
    "  外格 outer (empty, null, for one surname and one given character); then for each grid its luck class\n"
    "  (heaven_luck...) and its tags as the report shows them (heaven_tags...); 劫数 calamity,\n"
    "  五行 elements, 拼音 pinyin, 常用字 common, 常用字序 common_rank (the rank in the common\n"
    "  list), 大吉数 very_lucky (how many grids are 大吉), 合格 passes, 带调拼音 pinyin_tones\n"
    "  (sūn,xíng,zhě; a surname read as a surname), 平仄 tone_pattern (平平仄), 音律 sound_marks\n"
    "  (同调 双声 叠韵, those the name has), 三才 sancai (木土土), 三才生克 sancai_relations\n"
    "  (天 on 人, 人 on 地, the acting element first: 木克土,比和), 不宜字 unnamed_chars (the given\n"
    "  characters that no one names a child with; empty when none), 性别倾向 gender (男 or 女\n"
    "  when a given character leans that way and none the other, else 中), 各字性别 char_genders\n"
    "  and 寓意 meanings (one per given character, from the lexicon; null when it has none),\n"
    "  规范字级 standard_levels (one per given character: 1, 2 or 3 for the national list's 一级,\n"
    "  二级, 三级; null outside it), 字频 char_commonness (one per given character: 常见 from 0.1%\n"
    "  of the characters of real given names, 较常见 from 0.01%, else 少见, with the share of both\n"
    "  sexes' names and of each sex's: 常见 0.21%，男 0.38%，女 0.05%),\n"
    "  提醒 cautions (谐音：肚子疼 when the name's syllables, or two or three running ones, sound\n"
    "  like a word no family wants; 是常用词：公公 when the given name or a two-character whole\n"
    "  name is a plain word; 同音：承成 when the two given characters are two of one sound;\n"
    "  多音字：乐 lè / yuè for a character names read two ways; 与名人同名：李白 when the whole name\n"
    "  is a famous person's, 是地名：张家口 when it is a province's, city's, county's or district's;\n"
    "  不在通用规范汉字表：X for a given\n"
    "  character outside the national list, which a registry may not enter), 粤拼 jyutping (each\n"
    "  character's Cantonese reading, can4; a surname read as a surname; null when unknown), 罗马字\n"
    "  romanized (汉语拼音, 香港 and 威妥玛 spellings, surname first: ZHANG XIAOMING,CHEUNG SIU MING,\n"
    "  CHANG HSIAO-MING), 英文释义 glosses (each character's first English senses, |-separated in TSV).\n"
    "Compound surname: 天格 both its characters, 人格 its second and the first given one, 地格\n"
    "the given ones (+1 for one), 外格 天格 + 地格 - 人格, 总格 every stroke.\n"
    "Exit status: judge 1 when some name could not be judged (the others are); 2 for a bad\n"
    "option, an unknown surname, a fixed character that the dictionary has not got or a character\n"
    "to exclude that no name can hold.\n";

} // namespace

// Any other first word, or an empty list, yields nullopt, so main goes on to treat the words as
// form actions such as type or query. Otherwise the result is the command's own status, or 0 after
// help. Help is checked before any command parses its arguments, so names --help with no surname
// prints the usage and succeeds instead of reaching RunNames' "needs a surname" and status 2.
std::optional<int> RunNameCommand(const std::vector<std::string>& args, bool gbk, std::istream& in, std::ostream& out,
                                  std::ostream& err)
{
    if (args.empty() || (args[0] != "judge" && args[0] != "names" && args[0] != "bazi"))
        return std::nullopt;
    // Drops the command word, since each command parses only what follows it; the check above
    // guarantees args is not empty here.
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // judge's names may be anything after its options; names and bazi take options anywhere.
    bool help =
        args[0] == "judge" ? JudgeAsksForHelp(rest) : std::find_if(rest.begin(), rest.end(), [](const std::string& a) {
                                                          return a == "--help" || a == "-h";
                                                      }) != rest.end();
    // For judge, help counts only among its options: judge -- -h judges "-h" as a name, because a
    // list of names may hold anything. For names and bazi, any word equal to --help or -h asks for
    // help, even one standing where an option's value would go.
    if (help) {
        // Help goes to out with status 0, and no other argument is looked at, even a bad one.
        out << NameCommandsUsage();
        return 0;
    }
    // Only judge gets standard input, for its - form; bazi and names get only the output streams.
    if (args[0] == "judge")
        return RunJudge(rest, gbk, in, out, err);
    if (args[0] == "bazi")
        return RunBazi(rest, gbk, out, err);
    return RunNames(rest, gbk, out, err);
}

// The judge and names text converted from GBK, with BaziUsage's text appended as it is returned;
// naming-cli --help prints this after its own action usage.
std::string NameCommandsUsage() { return GbkToUtf8(kUsage) + BaziUsage(); }

} // namespace vuvu
