/*
 * Turns a birth given as text into the elements a name should favour, in UTF-8, with a note
 * explaining them. With a time, one chart is read and the chosen method's favoured elements are
 * used. With a date alone, only what the method favours at every 时辰 counts, and a date on which
 * the month pillar changes is refused. An empty favoured list stands for all five elements.
 */
#include "BirthElements.h"

#include <sstream>

#include "BirthChart.h"
#include "BirthTime.h"
#include "CalendarNames.h"
#include "ChartElements.h"
#include "FourPillars.h"
#include "GbkText.h"
#include "ShownText.h"
#include "TwelveHours.h"

namespace vuvu {

namespace {

const std::vector<Element> kAllFive = {Element::Metal, Element::Wood, Element::Water, Element::Fire, Element::Earth};

FavourMethod Other(FavourMethod method)
{
    return method == FavourMethod::Fuyi ? FavourMethod::Buque : FavourMethod::Fuyi;
}

std::string Elements(const std::vector<Element>& elements)
{
    // No favoured element means no restriction, so all five are given.
    return ElementsText(elements.empty() ? kAllFive : elements);
}

// "日主戊土 身弱 (40: 得令 0/20, 得地 16/40, 得势 20/30)" (GBK).
std::string StrengthText(const FourPillars& p, const DayMasterStrength& s)
{
    return "日主" + std::string(StemName(p.day.stem)) + std::string(ElementName(s.element)) + " " +
           std::string(VerdictName(s.verdict)) + " (" + std::to_string(s.score) + ": 得令 " + std::to_string(s.ling) +
           "/" + std::to_string(kLingPoints) + ", 得地 " + std::to_string(s.di) + "/" + std::to_string(kDiPoints) +
           ", 得势 " + std::to_string(s.shi) + "/" + std::to_string(kShiPoints) + ")";
}

// What `method` favours, and "any of 金木水火土" when it favours none (GBK).
std::string Followed(FavourMethod method, const std::vector<Element>& favoured)
{
    std::string name(FavourMethodName(method));
    return favoured.empty() ? name + " favours none, so any of 金木水火土" : name + ": " + ElementsText(favoured);
}

BirthFavour HourKnown(const CivilTime& at, FavourMethod method)
{
    // Read with default ChartOptions.
    ChartReading r = ReadChart(ComputePillars(at, {}));
    const std::vector<Element>&followed = r.By(method), &other = r.By(Other(method));
    // The note also reports the other method, saying only that it gives the same when the two
    // lists are equal.
    std::string note = StrengthText(r.pillars, r.strength) + "; names follow " + Followed(method, followed) + " (" +
                       (followed == other ? std::string(FavourMethodName(Other(method))) + " gives the same"
                                          : Followed(Other(method), other) + " instead") +
                       ")";
    return {GbkToUtf8(Elements(followed)), GbkToUtf8(note)};
}

BirthFavour DateAlone(const CivilTime& date, FavourMethod method)
{
    TwelveHours t = ReadTwelveHours(ComputePillars(date, {}));
    const std::vector<Element>& always = t.always[static_cast<int>(method)];
    const std::vector<Element>& sometimes = t.sometimes[static_cast<int>(method)];
    std::string name(FavourMethodName(method));
    std::string note = "no time of birth, so the chart is read at each of the 12 时辰; names follow what " + name +
                       " favours at all of them: " +
                       (always.empty() ? std::string("none, so any of 金木水火土") : ElementsText(always));
    // Elements favoured only at some hours are named but not used.
    if (!sometimes.empty())
        note += " (left out, favoured at some hours only: " + ElementsText(sometimes) + ")";
    return {GbkToUtf8(Elements(always)), GbkToUtf8(note)};
}

} // namespace

std::optional<FavourMethod> FavourMethodNamed(std::string_view word)
{
    for (FavourMethod method : {FavourMethod::Fuyi, FavourMethod::Buque})
        if (word == GbkToUtf8(std::string(FavourMethodName(method))) ||
            word == (method == FavourMethod::Fuyi ? "fuyi" : "buque"))
            return method;
    return std::nullopt;
}

std::optional<BirthFavour> BirthElements(const std::string& birth, FavourMethod method, std::string& error)
{
    std::string text = birth;
    // Only the first T becomes a space, so 1990-03-07T08:05 splits into a date and a time.
    if (std::size_t t = text.find('T'); t != std::string::npos)
        text[t] = ' ';
    std::istringstream words(text);
    std::string date, time, more;
    // One or two words are accepted: no words, or a third word, is refused. time stays empty when
    // only the date is given.
    if (!(words >> date) || (words >> time && words >> more)) {
        error = Quoted(birth) + " is not a date and time of birth, 'YYYY-MM-DD HH:MM' (or the date alone)";
        return std::nullopt;
    }
    std::optional<CivilTime> at = time.empty() ? ParseBirthDate(date, error) : ParseBirthTime(date, time, error);
    if (!at)
        return std::nullopt;
    if (!time.empty())
        return HourKnown(*at, method);
    // Without a time, the year and month pillars of a day with a 节 are unknown, so such a date is
    // refused with the minute of the change.
    if (std::string jie = DayOfJie(*at, {}); !jie.empty()) {
        error = "the month pillar changes at " + jie + " on that day (a solar term): give the time of birth";
        return std::nullopt;
    }
    return DateAlone(*at, method);
}

} // namespace vuvu
