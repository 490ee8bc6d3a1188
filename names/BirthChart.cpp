#include "BirthChart.h"

#include <vector>

#include "CalendarNames.h"
#include "ChartElements.h"

namespace vuvu {

namespace {

std::string TwoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

std::string Stamp(const CivilTime& t)
{
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day) + " " + TwoDigits(t.hour) + ":" +
           TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

// Appends the pieces in turn (GCC 12 warns, wrongly, of overlapping copies in "text" + string).
template <class... Pieces> void Append(std::string& text, const Pieces&... pieces) { (text.append(pieces), ...); }

std::string OffsetText(int minutes)
{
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
    for (const auto& item : items)
        Append(list, list.empty() ? "" : separator, text(item));
    return list;
}

std::string DateStamp(const CivilTime& t)
{
    return std::to_string(t.year) + "-" + TwoDigits(t.month) + "-" + TwoDigits(t.day);
}

std::string JsonChart(const CivilTime& birth, const ChartOptions& chart, const FourPillars& p, const ChartElements& e,
                      bool hourKnown)
{
    auto pillar = [](const Pillar* x) { return x ? JsonText(PillarName(*x)) : std::string("null"); };
    auto element = [](const Element* x) { return x ? JsonText(ElementName(*x)) : std::string("null"); };
    const Pillar* pillars[] = {&p.year, &p.month, &p.day, hourKnown ? &p.hour : nullptr};
    std::vector<const Element*> elements;
    for (std::size_t i = 0; i < e.elements.size(); ++i)
        elements.push_back(hourKnown || i < 6 ? &e.elements[i] : nullptr);
    std::vector<const Element*> missing;
    for (const Element& m : e.missing)
        missing.push_back(&m);
    std::string counts;
    for (int i = 0; i < kElementCount; ++i) {
        const Element counted = static_cast<Element>(i);
        Append(counts, i ? ", " : "", element(&counted), ": ", std::to_string(e.counts[i]));
    }
    std::string json;
    Append(json, "{\"pillars\": [", List(pillars, pillar, ", "), "], \"elements\": [", List(elements, element, ", "),
           "], \"counts\": {", counts, "}, \"missing\": [", List(missing, element, ", "),
           "], \"zodiac\": ", JsonText(ZodiacName(p.year.branch)),
           ", \"zodiac_from\": \"立春\", \"late_zi\": ", JsonText(chart.lateZi == LateZi::NextDay ? "next" : "same"),
           ", \"birth\": ", JsonText(hourKnown ? Stamp(birth) : DateStamp(birth)),
           ", \"offset\": ", JsonText(OffsetText(chart.offsetMinutes)),
           ", \"solar_time\": ", chart.longitude ? JsonText(Stamp(p.clock)) : "null", "}\n");
    return json;
}

std::string TsvChart(const CivilTime& birth, const ChartOptions& chart, const FourPillars& p, const ChartElements& e,
                     bool hourKnown)
{
    auto name = [](Element x) { return ElementName(x); };
    std::string tsv =
        "年柱\t月柱\t日柱\t时柱\t五行\t金\t木\t水\t火\t土\t缺\t生肖（立春起）\t晚子时\t出生时间\t时区\t真太阳时\n";
    for (const Pillar* x : {&p.year, &p.month, &p.day, &p.hour})
        Append(tsv, x != &p.hour || hourKnown ? PillarName(*x) : std::string(), "\t");
    std::vector<Element> known(e.elements.begin(), e.elements.end() - (hourKnown ? 0 : 2));
    Append(tsv, List(known, name, ","));
    for (int count : e.counts)
        Append(tsv, "\t", std::to_string(count));
    Append(tsv, "\t", MissingText(e.missing), "\t", ZodiacName(p.year.branch), "\t",
           chart.lateZi == LateZi::NextDay ? "next" : "same", "\t", hourKnown ? Stamp(birth) : DateStamp(birth), "\t",
           OffsetText(chart.offsetMinutes), "\t", chart.longitude ? Stamp(p.clock) : "", "\n");
    return tsv;
}

} // namespace

std::string BirthChartText(const CivilTime& birth, const ChartOptions& chart, bool json, bool hourKnown)
{
    ChartOptions options = chart;
    if (!hourKnown)
        options.longitude.reset();
    FourPillars p = ComputePillars(birth, options);
    ChartElements e = ElementsOf(p, hourKnown);
    return json ? JsonChart(birth, options, p, e, hourKnown) : TsvChart(birth, options, p, e, hourKnown);
}

std::string DayOfJie(const CivilTime& date, const ChartOptions& chart)
{
    ChartOptions clock = chart;
    clock.longitude.reset();
    CivilTime t = date;
    t.hour = t.minute = t.second = 0;
    Pillar first = ComputePillars(t, clock).month;
    t.hour = 23;
    t.minute = t.second = 59;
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
    return TwoDigits(high / 60) + ":" + TwoDigits(high % 60);
}

} // namespace vuvu
