/*
 * Renders a birth chart as TSV or JSON text. BirthChartText computes the four pillars and their
 * elements once, then JsonChart or TsvChart lays them out. With the hour known it adds one
 * ChartReading (strength and favoured elements); with a date alone it adds ReadTwelveHours'
 * summary and one reading per 时辰. Shown keeps four pillar slots, the hour null when unknown, so
 * every column and array stays four wide. DayOfJie, separately, finds by halving the minute at
 * which the month pillar changes within a day.
 */
#include "BirthChart.h"

#include <vector>

#include "CalendarNames.h"
#include "ChartElements.h"
#include "ChartReading.h"
#include "HiddenStems.h"
#include "Nayin.h"
#include "TenGods.h"
#include "TwelveHours.h"

namespace vuvu {

namespace {

// For 0 to 99 only: 7 gives 07, 45 gives 45.
std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

std::string Stamp(const CivilTime& t)
{
    // The year is not padded: 1990, 3, 7, 8, 5, 0 gives 1990-03-07 08:05:00.
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + " " + TwoDigits(t.hour) + ":" +
           TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

// Appends the pieces in turn (GCC 12 warns, wrongly, of overlapping copies in "text" + string).
template <class... Pieces> void Append(std::string& text, const Pieces&... pieces) { (text.append(pieces), ...); }

std::string OffsetText(int minutes)
{
    // The sign, then the hours and minutes of the magnitude: -330 gives -05:30, 480 gives +08:00
    // and 0 gives +00:00.
    int magnitude = minutes < 0 ? -minutes : minutes;
    std::string text(1, minutes < 0 ? '-' : '+');
    Append(text, TwoDigits(magnitude / 60), ":", TwoDigits(magnitude % 60));
    return text;
}

// A JSON string of text that needs no escapes.
std::string JsonText(std::string_view text)
{
    std::string quoted;
    Append(quoted, "\"", text, "\"");
    return quoted;
}

// The items' texts between separators.
template <class Items, class Text> std::string List(const Items& items, Text text, const char* separator)
{
    std::string list;
    // The separator goes before an item only once the list holds text, so empty items at the front
    // add none. An empty item later still gets its separator, as the unknown hour does in
    // TsvFullChart (a,b,c,).
    for (const auto& item : items)
        Append(list, list.empty() ? "" : separator, text(item));
    return list;
}

std::string DateStamp(const CivilTime& t)
{
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day);
}

// When the 时辰 of `branch` begins on the clock of a date alone: 子 at 00:00 (a birth from 23:00
// takes the next day's 子 hour pillar), 丑 at 01:00, ... 亥 at 21:00.
std::string HourFrom(int branch) { return TwoDigits(branch ? 2 * branch - 1 : 0) + ":00"; }

std::string JsonList(const std::vector<std::string>& texts) { return "[" + List(texts, JsonText, ", ") + "]"; }

std::string JsonElements(const std::vector<Element>& elements)
{
    return "[" +
           List(
               elements, [](Element e) { return JsonText(ElementName(e)); }, ", ") +
           "]";
}

// The pillars read (the hour's too, or not), for the columns and keys of the chart in full.
std::vector<const Pillar*> Shown(const FourPillars& p, bool hourKnown)
{
    // Always four entries, the hour null when unknown, so JSON arrays and TSV lists keep the
    // hour's place.
    return {&p.year, &p.month, &p.day, hourKnown ? &p.hour : nullptr};
}

std::vector<std::string> HiddenStemNames(const Pillar& pillar)
{
    std::vector<std::string> names;
    HiddenStems hidden = HiddenStemsOf(pillar.branch);
    // Only the first hidden.count stems of the branch are meaningful.
    for (int i = 0; i < hidden.count; ++i)
        names.emplace_back(StemName(hidden.stems[i]));
    return names;
}

std::vector<std::string> HiddenTenGods(int dayStem, const Pillar& pillar)
{
    std::vector<std::string> names;
    HiddenStems hidden = HiddenStemsOf(pillar.branch);
    for (int i = 0; i < hidden.count; ++i)
        names.emplace_back(TenGodName(TenGodOf(dayStem, hidden.stems[i])));
    return names;
}

// The day stem is the day master, the measure of the others.
std::string StemTenGod(const FourPillars& p, const Pillar* pillar)
{
    // The day pillar is recognised by address, so the pointer must point into p itself. The pillar
    // must not be null.
    return std::string(pillar == &p.day ? DayMasterWord() : TenGodName(TenGodOf(p.day.stem, pillar->stem)));
}

std::string Concatenated(const std::vector<std::string>& texts)
{
    return List(
        texts, [](const std::string& t) { return t; }, "");
}

std::string JsonStrength(const DayMasterStrength& s)
{
    std::string json;
    Append(json, "{\"verdict\": ", JsonText(VerdictName(s.verdict)), ", \"score\": ", std::to_string(s.score),
           ", \"season\": ", JsonText(SeasonName(s.season)), ", \"de_ling\": ", std::to_string(s.ling),
           ", \"de_ling_of\": ", std::to_string(kLingPoints), ", \"de_di\": ", std::to_string(s.di),
           ", \"de_di_of\": ", std::to_string(kDiPoints), ", \"de_shi\": ", std::to_string(s.shi),
           ", \"de_shi_of\": ", std::to_string(kShiPoints), "}");
    return json;
}

std::string JsonFullChart(const FourPillars& p, bool hourKnown)
{
    std::vector<std::string> hidden, hiddenGods, gods, nayin;
    // Each of the four slots gives one JSON value, null for the unknown hour.
    for (const Pillar* x : Shown(p, hourKnown)) {
        hidden.push_back(x ? JsonList(HiddenStemNames(*x)) : "null");
        hiddenGods.push_back(x ? JsonList(HiddenTenGods(p.day.stem, *x)) : "null");
        gods.push_back(x ? JsonText(StemTenGod(p, x)) : "null");
        nayin.push_back(x ? JsonText(NayinName(NayinOf(*x))) : "null");
    }
    auto raw = [](const std::string& t) { return t; };
    std::string json;
    // Begins with a comma because it continues the object JsonChart has opened.
    Append(json, ", \"day_master\": ", JsonText(StemName(p.day.stem)),
           ", \"day_master_element\": ", JsonText(ElementName(StemElement(p.day.stem))), ", \"hidden_stems\": [",
           List(hidden, raw, ", "), "], \"ten_gods\": {\"stems\": [", List(gods, raw, ", "), "], \"hidden_stems\": [",
           List(hiddenGods, raw, ", "), "]}, \"nayin\": [", List(nayin, raw, ", "), "]");
    return json;
}

std::string JsonFavoured(const std::vector<Element>& fuyi, const std::vector<Element>& buque)
{
    std::string json;
    // agree compares the two lists element by element in order. The members are written without
    // braces; the callers wrap them.
    Append(json, "\"fuyi\": ", JsonElements(fuyi), ", \"buque\": ", JsonElements(buque),
           ", \"agree\": ", fuyi == buque ? "true" : "false");
    return json;
}

std::string JsonHour(const ChartReading& r)
{
    const Pillar& hour = r.pillars.hour;
    std::string json;
    // One entry of the hours array: the hour's own pillar, ten god, hidden stems and 纳音, with that
    // hour's strength and favoured elements.
    Append(json, "{\"branch\": ", JsonText(BranchName(hour.branch)), ", \"from\": ", JsonText(HourFrom(hour.branch)),
           ", \"pillar\": ", JsonText(PillarName(hour)), ", \"ten_god\": ", JsonText(StemTenGod(r.pillars, &hour)),
           ", \"hidden_stems\": ", JsonList(HiddenStemNames(hour)),
           ", \"hidden_ten_gods\": ", JsonList(HiddenTenGods(r.pillars.day.stem, hour)),
           ", \"nayin\": ", JsonText(NayinName(NayinOf(hour))), ", \"strength\": ", JsonStrength(r.strength), ", ",
           JsonFavoured(r.fuyi, r.buque), "}");
    return json;
}

std::string JsonChart(const CivilTime& birth, const ChartOptions& chart, const FourPillars& p, const ChartElements& e,
                      bool hourKnown)
{
    auto pillar = [](const Pillar* x) { return x ? JsonText(PillarName(*x)) : std::string("null"); };
    auto element = [](const Element* x) { return x ? JsonText(ElementName(*x)) : std::string("null"); };
    const std::vector<const Pillar*> pillars = Shown(p, hourKnown);
    std::vector<const Element*> elements;
    // Entries past the first six become null when the hour is unknown.
    for (std::size_t i = 0; i < e.elements.size(); ++i)
        elements.push_back(hourKnown || i < 6 ? &e.elements[i] : nullptr);
    std::vector<const Element*> missing;
    for (const Element& m : e.missing)
        missing.push_back(&m);
    std::string counts;
    // Counts as an object keyed by element name, taken in the order of the Element values 0 to
    // kElementCount-1.
    for (int i = 0; i < kElementCount; ++i) {
        const Element counted = static_cast<Element>(i);
        Append(counts, i ? ", " : "", element(&counted), ": ", std::to_string(e.counts[i]));
    }
    std::string json;
    // solar_time is null unless a longitude is set, which BirthChartText clears for a date alone.
    Append(json, "{\"pillars\": [", List(pillars, pillar, ", "), "], \"elements\": [", List(elements, element, ", "),
           "], \"counts\": {", counts, "}, \"missing\": [", List(missing, element, ", "),
           "], \"zodiac\": ", JsonText(ZodiacName(p.year.branch)),
           ", \"zodiac_from\": \"立春\", \"late_zi\": ", JsonText(chart.lateZi == LateZi::NextDay ? "next" : "same"),
           ", \"birth\": ", JsonText(hourKnown ? Stamp(birth) : DateStamp(birth)),
           ", \"offset\": ", JsonText(OffsetText(chart.offsetMinutes)),
           ", \"solar_time\": ", chart.longitude ? JsonText(Stamp(p.clock)) : "null", JsonFullChart(p, hourKnown));
    // With the hour known there is one reading and hours is null. Otherwise strength is null, and
    // favoured also carries what holds at some hours only.
    if (hourKnown) {
        ChartReading r = ReadChart(p);
        Append(json, ", \"strength\": ", JsonStrength(r.strength), ", \"favoured\": {", JsonFavoured(r.fuyi, r.buque),
               "}, \"hours\": null}\n");
        return json;
    }
    TwelveHours t = ReadTwelveHours(p);
    // always and sometimes are indexed by the FavourMethod value.
    const int fuyi = static_cast<int>(FavourMethod::Fuyi), buque = static_cast<int>(FavourMethod::Buque);
    Append(json, ", \"strength\": null, \"favoured\": {", JsonFavoured(t.always[fuyi], t.always[buque]),
           ", \"fuyi_by_hour\": ", JsonElements(t.sometimes[fuyi]),
           ", \"buque_by_hour\": ", JsonElements(t.sometimes[buque]), "}, \"hours\": [", List(t.hours, JsonHour, ", "),
           "]}\n");
    return json;
}

// The columns of the chart in full, for the pillars shown: 藏干 十神 藏干十神 纳音.
std::string TsvFullChart(const FourPillars& p, const std::vector<const Pillar*>& pillars)
{
    // each applies text to every shown pillar, leaving an empty item for the unknown hour, and
    // joins them with commas.
    auto each = [&](auto text) {
        return List(
            pillars, [&](const Pillar* x) { return x ? text(*x) : std::string(); }, ",");
    };
    std::string tsv;
    // Hidden stems run together; the ten gods of the hidden stems are joined by a slash.
    Append(tsv, each([](const Pillar& x) { return Concatenated(HiddenStemNames(x)); }), "\t",
           each([&](const Pillar& x) { return StemTenGod(p, &x); }), "\t", each([&](const Pillar& x) {
               return List(
                   HiddenTenGods(p.day.stem, x), [](const std::string& t) { return t; }, "/");
           }),
           "\t", each([](const Pillar& x) { return std::string(NayinName(NayinOf(x))); }));
    return tsv;
}

// 月令 得令 得地 得势 得分 强弱.
std::string TsvStrength(const DayMasterStrength& s)
{
    std::string tsv;
    Append(tsv, SeasonName(s.season), "\t", std::to_string(s.ling), "\t", std::to_string(s.di), "\t",
           std::to_string(s.shi), "\t", std::to_string(s.score), "\t", VerdictName(s.verdict));
    return tsv;
}

std::string TsvChart(const CivilTime& birth, const ChartOptions& chart, const FourPillars& p, const ChartElements& e,
                     bool hourKnown)
{
    auto name = [](Element x) { return ElementName(x); };
    std::string tsv =
        "年柱\t月柱\t日柱\t时柱\t五行\t金\t木\t水\t火\t土\t缺\t生肖（立春起）\t晚子时\t出生时间\t时区\t真太阳时\t"
        "日主\t藏干\t十神\t藏干十神\t纳音\t月令\t得令（20）\t得地（40）\t得势（30）\t得分\t强弱\t扶抑喜用\t补缺喜用\t"
        "扶抑随时辰\t补缺随时辰\n";
    // Four pillar fields, each followed by a tab; the hour's is empty without the hour.
    for (const Pillar* x : {&p.year, &p.month, &p.day, &p.hour})
        Append(tsv, x != &p.hour || hourKnown ? PillarName(*x) : std::string(), "\t");
    // Without the hour the last two elements, the hour pillar's, are dropped.
    std::vector<Element> known(e.elements.begin(), e.elements.end() - (hourKnown ? 0 : 2));
    Append(tsv, List(known, name, ","));
    for (int count : e.counts)
        Append(tsv, "\t", std::to_string(count));
    // A date alone has no longitude here, so the true solar time field is empty.
    Append(tsv, "\t", MissingText(e.missing), "\t", ZodiacName(p.year.branch), "\t",
           chart.lateZi == LateZi::NextDay ? "next" : "same", "\t", hourKnown ? Stamp(birth) : DateStamp(birth), "\t",
           OffsetText(chart.offsetMinutes), "\t", chart.longitude ? Stamp(p.clock) : "", "\t");
    // The day master as its stem and element run together, such as 戊土, then the full-chart
    // columns.
    Append(tsv, StemName(p.day.stem), ElementName(StemElement(p.day.stem)), "\t", TsvFullChart(p, Shown(p, hourKnown)),
           "\t");
    if (hourKnown) {
        ChartReading r = ReadChart(p);
        // Two trailing empty fields fill the by-hour columns, which a known hour does not use.
        Append(tsv, TsvStrength(r.strength), "\t", ElementsText(r.fuyi), "\t", ElementsText(r.buque), "\t\t\n");
        return tsv;
    }
    // A date alone: what holds at every hour in the row, then a table of the twelve 时辰.
    TwelveHours t = ReadTwelveHours(p);
    const int fuyi = static_cast<int>(FavourMethod::Fuyi), buque = static_cast<int>(FavourMethod::Buque);
    // Six empty fields stand for 月令 through 强弱, which depend on the hour. Then come always and
    // sometimes for each method, and a blank line before the second table.
    Append(tsv, "\t\t\t\t\t\t", ElementsText(t.always[fuyi]), "\t", ElementsText(t.always[buque]), "\t",
           ElementsText(t.sometimes[fuyi]), "\t", ElementsText(t.sometimes[buque]), "\n\n");
    Append(
        tsv,
        "时辰\t起\t时柱\t藏干\t十神\t藏干十神\t纳音\t月令\t得令（20）\t得地（40）\t得势（30）\t得分\t强弱\t扶抑喜用\t"
        "补缺喜用\n");
    // One row per reading, each with its own hour pillar and its own strength and favoured
    // elements.
    for (const ChartReading& r : t.hours) {
        const Pillar& hour = r.pillars.hour;
        Append(tsv, BranchName(hour.branch), "\t", HourFrom(hour.branch), "\t", PillarName(hour), "\t",
               Concatenated(HiddenStemNames(hour)), "\t", StemTenGod(r.pillars, &hour), "\t",
               List(
                   HiddenTenGods(r.pillars.day.stem, hour), [](const std::string& x) { return x; }, "/"),
               "\t", NayinName(NayinOf(hour)), "\t", TsvStrength(r.strength), "\t", ElementsText(r.fuyi), "\t",
               ElementsText(r.buque), "\n");
    }
    return tsv;
}

} // namespace

std::string BirthChartText(const CivilTime& birth, const ChartOptions& chart, bool json, bool hourKnown)
{
    ChartOptions options = chart;
    // Reset here so that both ComputePillars and the solar_time output see no longitude.
    if (!hourKnown)
        options.longitude.reset();
    FourPillars p = ComputePillars(birth, options);
    ChartElements e = ElementsOf(p, hourKnown);
    return json ? JsonChart(birth, options, p, e, hourKnown) : TsvChart(birth, options, p, e, hourKnown);
}

std::string DayOfJie(const CivilTime& date, const ChartOptions& chart)
{
    ChartOptions clock = chart;
    // Longitude is reset so the minutes searched are the clock's own, as the result is reported.
    clock.longitude.reset();
    CivilTime t = date;
    t.hour = t.minute = t.second = 0;
    Pillar first = ComputePillars(t, clock).month;
    t.hour = 23;
    t.minute = t.second = 59;
    // The same month pillar at 00:00:00 and 23:59:59 is taken as no change that day.
    if (ComputePillars(t, clock).month == first)
        return {};
    // The minute it changes in, by halving the day.
    int low = 0, high = 24 * 60 - 1; // the month pillar is `first` at minute low, not at high
    while (high - low > 1) {
        int middle = (low + high) / 2;
        t.hour = middle / 60;
        t.minute = middle % 60;
        t.second = 0;
        (ComputePillars(t, clock).month == first ? low : high) = middle;
    }
    // high is the first whole minute showing the new pillar: a change at 14:37:20 gives 14:38,
    // since 14:37:00 still shows the old one.
    return TwoDigits(high / 60) + ":" + TwoDigits(high % 60);
}

} // namespace vuvu
