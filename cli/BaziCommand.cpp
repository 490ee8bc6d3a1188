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
    "TSV: one header line and one row; JSON: one object with pillars, elements, counts (keyed\n"
    "金木水火土), missing, zodiac (by 立春), late_zi (the school used), birth, offset and solar_time\n"
    "(the true solar time the day and hour were read from, or null).\n"
    "Exit status 2 for a date, time, offset, longitude or option that cannot be read.\n";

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
    bool hourKnown = true; // false for a date alone
};

bool ParseOptions(const std::vector<std::string>& args, BaziOptions& o, std::ostream& err)
{
    CommandArguments arguments(args);
    std::vector<std::string> positional;
    std::string error;
    while (!arguments.AtEnd()) {
        std::string option = arguments.OptionName();
        if (option.empty()) {
            positional.push_back(arguments.Take());
            continue;
        }
        if (option == "--gbk") {
            if (!arguments.TakeFlag())
                return Fail(err, "--gbk takes no value");
            o.gbk = true;
            continue;
        }
        if (option != "--offset" && option != "--longitude" && option != "--late-zi" && option != "--format")
            return Fail(err, "unknown option " + Quoted(arguments.Take()) +
                                 " (--offset, --longitude, --late-zi, --format, --gbk)");
        std::optional<std::string> value = arguments.TakeValue();
        if (!value)
            return Fail(err, option + " needs a value");
        if (option == "--offset") {
            auto offset = ParseOffset(*value, error);
            if (!offset)
                return Fail(err, error);
            o.chart.offsetMinutes = *offset;
        } else if (option == "--longitude") {
            if (!(o.chart.longitude = ParseLongitude(*value, error)))
                return Fail(err, error);
        } else if (option == "--late-zi") {
            if (*value != "next" && *value != "same")
                return Fail(err, "--late-zi takes next or same");
            o.chart.lateZi = *value == "next" ? LateZi::NextDay : LateZi::SameDay;
        } else {
            if (*value != "tsv" && *value != "json")
                return Fail(err, "--format takes tsv or json");
            o.json = *value == "json";
        }
    }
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
    out << (options.gbk ? text : GbkToUtf8(text));
    out.flush();
    if (!out) {
        err << "naming-cli: bazi: the chart could not be written\n";
        return 1;
    }
    return 0;
}

std::string BaziUsage() { return GbkToUtf8(kUsage); }

} // namespace vuvu
