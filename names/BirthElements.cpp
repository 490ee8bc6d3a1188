#include "BirthElements.h"

#include <sstream>

#include "BirthTime.h"
#include "CalendarNames.h"
#include "ChartElements.h"
#include "FourPillars.h"
#include "GbkText.h"
#include "ShownText.h"

namespace vuvu {

std::optional<std::string> BirthElements(const std::string& birth, std::string& error)
{
    std::string text = birth;
    if (std::size_t t = text.find('T'); t != std::string::npos)
        text[t] = ' ';
    std::istringstream words(text);
    std::string date, time, more;
    if (!(words >> date >> time) || words >> more) {
        error = Quoted(birth) + " is not a date and time of birth, 'YYYY-MM-DD HH:MM'";
        return std::nullopt;
    }
    std::optional<CivilTime> at = ParseBirthTime(date, time, error);
    if (!at)
        return std::nullopt;
    ChartElements chart = ElementsOf(ComputePillars(*at, {}));
    std::string elements;
    for (int i = 0; i < kElementCount; ++i)
        if (chart.missing.empty() || chart.counts[i] == 0)
            elements += ElementName(static_cast<Element>(i));
    return GbkToUtf8(elements);
}

} // namespace vuvu
