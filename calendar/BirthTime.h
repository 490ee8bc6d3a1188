#pragma once
// A birth time as it is typed: a date, a time of day, a zone offset and a longitude, each read
// from text and checked, with a message of one line saying what is wrong (ASCII but for the
// typed text it quotes).
#include <optional>
#include <string>
#include <string_view>

#include "CivilTime.h"

namespace vuvu {

constexpr int kFirstYear = 1900, kLastYear = 2100;

// What is wrong with a birth date and time, for a front end that words it in its own language.
enum class BirthTimeFault {
    None,
    DateForm,
    YearOutside,
    NoSuchDate,
    TimeForm,
    NoSuchTime,
    LongitudeForm,
    LongitudeOutside
};

// "2000-01-01" (month and day of one or two digits) and "08:30" or "08:30:15" (hours 0-23, of
// one or two digits; minutes and seconds of two), or either as people type them (PlainDate,
// PlainTime). `fault`, when given, says which check failed.
std::optional<CivilTime> ParseBirthTime(std::string_view date, std::string_view time, std::string& error,
                                        BirthTimeFault* fault = nullptr);
// The date alone, checked the same way, at 12:00.
std::optional<CivilTime> ParseBirthDate(std::string_view date, std::string& error, BirthTimeFault* fault = nullptr);

// A date as typed (UTF-8) in the form the parser reads: 2024/3/15, 2024.3.15, 20240315,
// 2024年3月15日 and full-width digits become 2024-3-15 and 2024-03-15; blanks around go.
std::string PlainDate(std::string_view date);
// A time as typed: 8:30, 0830, 830, 8点30, 8点30分, 8点, 08：30 (the full-width colon of an
// input method) become 8:30, 08:30 or 8:00; full-width digits too.
std::string PlainTime(std::string_view time);
// "+08:00", "-05:30", "+8", "+0800", "Z"; from -12:00 to +14:00. Minutes east of UTC.
std::optional<int> ParseOffset(std::string_view text, std::string& error);
// Degrees east, "116.4" or "-73.9", from -180 to 180, with as many digits as one likes.
std::optional<double> ParseLongitude(std::string_view text, std::string& error, BirthTimeFault* fault = nullptr);

} // namespace vuvu
