/*
 * Runs the bazi command. It parses the arguments into a birth time and chart options, has
 * BirthChartText write the chart, and writes it out in GBK or UTF-8. Parsing reports the first
 * problem and stops; RunBazi turns that into exit status 2 and a failed write into 1. The usage
 * text is held as GBK and converted when asked for.
 */
#include "BaziCommand.h"

#include <ostream>

#include "BirthChart.h"
#include "BirthTime.h"
#include "CommandArguments.h"
#include "FourPillars.h"
#include "GbkText.h"
#include "ShownText.h"

namespace vuvu {

namespace {

// GBK bytes like the other texts here; BaziUsage converts them before they are shown.
const char kUsage[] =
    "\n"
    "usage: naming-cli [--gbk] bazi DATE [TIME] [--offset +08:00] [--longitude DEG] [--late-zi next|same]\n"
    "                  [--format tsv|json]\n"
    "The birth chart (生辰八字) of DATE (YYYY-MM-DD, 1900 to 2100; also 2024/3/15, 2024.3.15, 20240315,\n"
    "2024年3月15日) and TIME (HH:MM or HH:MM:SS; also 0830, 8点30, 8点, 08：30). With no TIME, three\n"
    "pillars: the hour pillar is unknown (null) and left out of the counts (not on the day of a 节):\n"
    "the four pillars, the element of each of the eight characters, the count of each element and\n"
    "the missing ones (五行缺水), and the 生肖 of the year pillar. The year begins at 立春 and each\n"
    "month at its 节, the moments the Sun reaches them, computed on this computer.\n"
    "  --offset +HH:MM    the clock's zone (default +08:00, Beijing time)\n"
    "  --longitude DEG    the place of birth, degrees east (west negative): the day and hour pillars\n"
    "                     by its true solar time (default: by the clock)\n"
    "  --late-zi next|same  23:00 to 24:00 (晚子时) is the next day's 子时 (next, the default) or\n"
    "                     the last hour of its own day (same); its hour pillar is the same in both\n"
    "The chart in full: the stems hidden in each branch (藏干: 本气, then 中气 and 余气 where it has them),\n"
    "the ten god (十神) of each stem and hidden stem against the day stem (日主, the day master),\n"
    "and the 纳音 of each pillar. The day master's strength by 扶抑, three parts of 90 points:\n"
    "  得令  the month branch: 20 when its element is the day master's (旺) or feeds it (相); 0 when\n"
    "        the day master feeds it (休), checks it (囚) or is checked by it (死)\n"
    "  得地  each of the four branches weighs 10 over its hidden stems, 本气 10 alone, or 7 and\n"
    "        中气 3, or 6, 3 and 余气 1: a hidden stem of the day master's element or of the one\n"
    "        that feeds it (比劫, 印) counts its weight\n"
    "  得势  the year, month and hour stems, 10 each, when of those elements\n"
    "the score is the three in hundredths of 90: above 55 身强, below 45 身弱, else 中和.\n"
    "The elements to favour (喜用) by two methods, side by side, none called right (other schools,\n"
    "调候 and 格局, read the chart otherwise): 扶抑, a weak day master the elements that feed it and\n"
    "its own (印 比劫), a strong one those that check it, that it feeds and that it checks (官杀 食伤\n"
    "财), 中和 none; and 补缺, the missing elements. With no TIME the chart is also read at each of\n"
    "the 12 时辰 (子 from 00:00, 丑 from 01:00, ... 亥 21:00 to 22:59; 23:00 is the next day's 子时\n"
    "or, with --late-zi same, the next day's 子 hour pillar: give the time): the favoured elements\n"
    "that hold at every hour, and those at some hours only.\n"
    "TSV: one header line and one row (the columns after 真太阳时: 日主 藏干 十神 藏干十神 纳音 月令\n"
    "得令 得地 得势 得分 强弱 扶抑喜用 补缺喜用 扶抑随时辰 补缺随时辰; pillars by commas), and for a\n"
    "date alone a blank line and a table of the twelve hours. JSON: one object with pillars,\n"
    "elements, counts (keyed 金木水火土), missing, zodiac (by 立春), late_zi (the school used), birth,\n"
    "offset, solar_time (the true solar time the day and hour were read from, or null), day_master,\n"
    "day_master_element, hidden_stems, ten_gods {stems, hidden_stems}, nayin, strength {verdict,\n"
    "score, season, de_ling, de_ling_of, de_di, de_di_of, de_shi, de_shi_of} (null for a date\n"
    "alone), favoured {fuyi, buque, agree; for a date alone what holds at every hour, and\n"
    "fuyi_by_hour, buque_by_hour} and hours (null, or the twelve: branch, from, pillar, ten_god,\n"
    "hidden_stems, hidden_ten_gods, nayin, strength, fuyi, buque, agree).\n"
    "Exit status 2 for a date, time, offset, longitude or option that cannot be read.\n";

// Returns false so that a parser can report and stop in one statement. The message goes through
// ActingEscaped because it may quote what the user typed.
bool Fail(std::ostream& err, const std::string& message)
{
    // The calendar quotes what it was given in its own way; nothing of it may act on a terminal.
    err << "naming-cli: bazi: " << ActingEscaped(message) << "\n";
    return false;
}

struct BaziOptions {
    CivilTime birth;
    ChartOptions chart;
    bool json = false;
    bool gbk = false;
    // Set from the count of positional arguments: one means a date alone and three pillars.
    bool hourKnown = true; // false for a date alone
};

bool ParseOptions(const std::vector<std::string>& args, BaziOptions& o, std::ostream& err)
{
    CommandArguments arguments(args);
    std::vector<std::string> positional;
    std::string error;
    while (!arguments.AtEnd()) {
        std::string option = arguments.OptionName();
        // An argument that is not an option is positional, so the date and time may come before,
        // after or between the options.
        if (option.empty()) {
            positional.push_back(arguments.Take());
            continue;
        }
        if (option == "--gbk") {
            // --gbk may also come after the command name, beside the global flag passed to
            // RunBazi.
            if (!arguments.TakeFlag())
                return Fail(err, "--gbk takes no value");
            o.gbk = true;
            continue;
        }
        // Any other option name is refused before a value is taken, and the message quotes what
        // was written.
        if (option != "--offset" && option != "--longitude" && option != "--late-zi" && option != "--format")
            return Fail(err, "unknown option " + Quoted(arguments.Take()) +
                                 " (--offset, --longitude, --late-zi, --format, --gbk)");
        std::optional<std::string> value = arguments.TakeValue();
        if (!value)
            return Fail(err, option + " needs a value");
        if (option == "--offset") {
            // An offset that cannot be read fails with ParseOffset's own message.
            auto offset = ParseOffset(*value, error);
            if (!offset)
                return Fail(err, error);
            o.chart.offsetMinutes = *offset;
        } else if (option == "--longitude") {
            // ParseLongitude gives an empty optional on failure; the assignment stores the result
            // either way, but only a value that was read lets parsing go on.
            if (!(o.chart.longitude = ParseLongitude(*value, error)))
                return Fail(err, error);
        } else if (option == "--late-zi") {
            if (*value != "next" && *value != "same")
                return Fail(err, "--late-zi takes next or same");
            // An option given more than once keeps its last value, since each one overwrites the
            // last.
            o.chart.lateZi = *value == "next" ? LateZi::NextDay : LateZi::SameDay;
        } else {
            if (*value != "tsv" && *value != "json")
                return Fail(err, "--format takes tsv or json");
            o.json = *value == "json";
        }
    }
    // Only one or two positional arguments pass: a date, or a date and a time.
    if (positional.empty())
        return Fail(err, "needs a date and a time: bazi YYYY-MM-DD HH:MM");
    if (positional.size() > 2)
        return Fail(err, "takes a date and a time, not also " + Quoted(positional[2]));
    o.hourKnown = positional.size() == 2;
    auto birth =
        o.hourKnown ? ParseBirthTime(positional[0], positional[1], error) : ParseBirthDate(positional[0], error);
    if (!birth)
        return Fail(err, error);
    o.birth = *birth;
    // With no time, the month pillar on a day when a 节 falls cannot be told, so such a date is
    // refused and the message names that 节.
    if (!o.hourKnown)
        if (std::string jie = DayOfJie(o.birth, o.chart); !jie.empty())
            return Fail(err,
                        "the month pillar changes at " + jie + " on that day (a solar term): give the time of birth");
    return true;
}

} // namespace

int RunBazi(const std::vector<std::string>& args, bool gbk, std::ostream& out, std::ostream& err)
{
    BaziOptions options;
    options.gbk = gbk;
    if (!ParseOptions(args, options, err))
        return 2;
    std::string text = BirthChartText(options.birth, options.chart, options.json, options.hourKnown);
    // The chart is built as GBK text and converted to UTF-8 unless GBK output was asked for,
    // either globally or by the command's own --gbk.
    out << (options.gbk ? text : GbkToUtf8(text));
    // Flushed and checked here so that a write that fails, as to a closed pipe, ends in status 1
    // rather than going unnoticed.
    out.flush();
    if (!out) {
        err << "naming-cli: bazi: the chart could not be written\n";
        return 1;
    }
    return 0;
}

std::string BaziUsage() { return GbkToUtf8(kUsage); }

} // namespace vuvu
