#include "BirthChart.h"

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

std::string JsonChart(const CivilTime& birth, const ChartOptions& chart, const FourPillars& p, const ChartElements& e)
{
    auto pillar = [](const Pillar* x) { return JsonText(PillarName(*x)); };
    auto element = [](Element x) { return JsonText(ElementName(x)); };
    const Pillar* pillars[] = {&p.year, &p.month, &p.day, &p.hour};
    std::string counts;
    for (int i = 0; i < kElementCount; ++i)
        Append(counts, i ? ", " : "", element(static_cast<Element>(i)), ": ", std::to_string(e.counts[i]));
    std::string json;
    Append(json, "{\"pillars\": [", List(pillars, pillar, ", "), "], \"elements\": [", List(e.elements, element, ", "),
           "], \"counts\": {", counts, "}, \"missing\": [", List(e.missing, element, ", "),
           "], \"zodiac\": ", JsonText(ZodiacName(p.year.branch)),
           ", \"zodiac_from\": \"立春\", \"late_zi\": ", JsonText(chart.lateZi == LateZi::NextDay ? "next" : "same"),
           ", \"birth\": ", JsonText(Stamp(birth)), ", \"offset\": ", JsonText(OffsetText(chart.offsetMinutes)),
           ", \"solar_time\": ", chart.longitude ? JsonText(Stamp(p.clock)) : "null", "}\n");
    return json;
}

std::string TsvChart(const CivilTime& birth, const ChartOptions& chart, const FourPillars& p, const ChartElements& e)
{
    auto name = [](Element x) { return ElementName(x); };
    std::string tsv =
        "年柱\t月柱\t日柱\t时柱\t五行\t金\t木\t水\t火\t土\t缺\t生肖（立春起）\t晚子时\t出生时间\t时区\t真太阳时\n";
    for (const Pillar* x : {&p.year, &p.month, &p.day, &p.hour})
        Append(tsv, PillarName(*x), "\t");
    Append(tsv, List(e.elements, name, ","));
    for (int count : e.counts)
        Append(tsv, "\t", std::to_string(count));
    Append(tsv, "\t", MissingText(e.missing), "\t", ZodiacName(p.year.branch), "\t",
           chart.lateZi == LateZi::NextDay ? "next" : "same", "\t", Stamp(birth), "\t", OffsetText(chart.offsetMinutes),
           "\t", chart.longitude ? Stamp(p.clock) : "", "\n");
    return tsv;
}

} // namespace

std::string BirthChartText(const CivilTime& birth, const ChartOptions& chart, bool json)
{
    FourPillars p = ComputePillars(birth, chart);
    ChartElements e = ElementsOf(p);
    return json ? JsonChart(birth, chart, p, e) : TsvChart(birth, chart, p, e);
}

} // namespace vuvu
