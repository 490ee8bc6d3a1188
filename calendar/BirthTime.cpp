#include "BirthTime.h"

#include <cctype>
#include <cstddef>

namespace vuvu {

namespace {

// A run of 1 to `most` digits at `at`, which moves past it.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t most)
{
    std::size_t begin = at;
    int value = 0;
    while (at < text.size() && at - begin < most && std::isdigit(static_cast<unsigned char>(text[at])))
        value = value * 10 + (text[at++] - '0');
    if (at == begin)
        return std::nullopt;
    return value;
}

bool Char(std::string_view text, std::size_t& at, char c)
{
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

std::string Quoted(std::string_view text)
{
    std::string quoted(1, '\'');
    quoted.append(text.substr(0, 40)).push_back('\'');
    return quoted;
}

std::string TwoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + char('0' + n % 10); }

} // namespace

std::optional<CivilTime> ParseBirthTime(std::string_view date, std::string_view time, std::string& error,
                                        BirthTimeFault* fault)
{
    BirthTimeFault unused;
    BirthTimeFault& why = fault ? *fault : unused;
    why = BirthTimeFault::None;
    CivilTime t;
    std::size_t at = 0;
    auto year = Digits(date, at, 4);
    bool dateRead = year && at == 4 && Char(date, at, '-');
    auto month = dateRead ? Digits(date, at, 2) : std::nullopt;
    dateRead = month && Char(date, at, '-');
    auto day = dateRead ? Digits(date, at, 2) : std::nullopt;
    if (!day || at != date.size()) {
        error = "the date " + Quoted(date) + " is not YYYY-MM-DD";
        why = BirthTimeFault::DateForm;
        return std::nullopt;
    }
    if (*year < kFirstYear || *year > kLastYear) {
        why = BirthTimeFault::YearOutside;
        error = "the year " + std::to_string(*year) + " is outside " + std::to_string(kFirstYear) + " to " +
                std::to_string(kLastYear);
        return std::nullopt;
    }
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) {
        why = BirthTimeFault::NoSuchDate;
        error = "there is no such date as " + std::string(date);
        if (*month >= 1 && *month <= 12)
            error += " (" + std::to_string(*year) + "-" + TwoDigits(*month) + " has " +
                     std::to_string(DaysInMonth(*year, *month)) + " days)";
        return std::nullopt;
    }
    t.year = *year;
    t.month = *month;
    t.day = *day;

    at = 0;
    auto hour = Digits(time, at, 2);
    bool timeRead = hour && Char(time, at, ':');
    auto minute = timeRead ? Digits(time, at, 2) : std::nullopt;
    std::optional<int> second = 0;
    if (minute && at < time.size())
        second = Char(time, at, ':') ? Digits(time, at, 2) : std::nullopt;
    if (!minute || !second || at != time.size() || at - (time.rfind(':') + 1) != 2) {
        why = BirthTimeFault::TimeForm;
        error = "the time " + Quoted(time) + " is not HH:MM or HH:MM:SS";
        return std::nullopt;
    }
    if (*hour > 23 || *minute > 59 || *second > 59) {
        why = BirthTimeFault::NoSuchTime;
        error = "there is no such time of day as " + std::string(time) + " (00:00 to 23:59:59)";
        return std::nullopt;
    }
    t.hour = *hour;
    t.minute = *minute;
    t.second = *second;
    return t;
}

std::optional<int> ParseOffset(std::string_view text, std::string& error)
{
    error.clear();
    if (text == "Z")
        return 0;
    std::size_t at = 0;
    int sign = Char(text, at, '+') ? 1 : Char(text, at, '-') ? -1 : 0;
    std::size_t hoursAt = at;
    auto hours = sign != 0 ? Digits(text, at, 2) : std::nullopt;
    std::optional<int> minutes = 0;
    if (hours && at < text.size()) {
        bool colon = Char(text, at, ':');
        std::size_t minutesAt = at;
        minutes = colon || at - hoursAt == 2 ? Digits(text, at, 2) : std::nullopt;
        if (at - minutesAt != 2)
            minutes = std::nullopt;
    }
    int offset = hours && minutes ? sign * (*hours * 60 + *minutes) : 0;
    if (!hours || !minutes || at != text.size() || *minutes > 59 || offset < -12 * 60 || offset > 14 * 60) {
        error = "the offset " + Quoted(text) + " is not +HH:MM from -12:00 to +14:00";
        return std::nullopt;
    }
    return offset;
}

std::optional<double> ParseLongitude(std::string_view text, std::string& error, BirthTimeFault* fault)
{
    BirthTimeFault unused;
    BirthTimeFault& why = fault ? *fault : unused;
    why = BirthTimeFault::None;
    // By hand rather than strtod, whose decimal point follows the locale.
    std::size_t at = 0;
    bool negative = Char(text, at, '-');
    if (!negative)
        Char(text, at, '+');
    double value = 0;
    std::size_t digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < 12) {
        value = value * 10 + (text[at++] - '0');
        ++digits;
    }
    if (Char(text, at, '.'))
        for (double scale = 0.1; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && digits < 12;
             scale /= 10, ++digits)
            value += (text[at++] - '0') * scale;
    if (digits == 0 || at != text.size()) {
        why = BirthTimeFault::LongitudeForm;
        error = "the longitude " + Quoted(text) + " is not a number of degrees (east positive, west negative)";
        return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < -180 || value > 180) {
        why = BirthTimeFault::LongitudeOutside;
        error = "the longitude " + std::string(text) + " is outside -180 to 180 degrees";
        return std::nullopt;
    }
    return value;
}

} // namespace vuvu
