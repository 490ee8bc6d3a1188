// A birth date, time, zone offset and longitude as bytes, one a line (the longitude the rest),
// through the parsers of naming-cli bazi, names --birth and the page's birth fields, and the
// charts they lead to. A date and time that parse are the ones the text says by the forms
// BirthTime.h documents (as typed: 2024/3/15, 2024年3月15日, 20240315, full-width digits; 8点30,
// 0830, 08：30), a real moment from 1900 to 2100 that prints back in the normal form to the
// same; a refusal is one line that names the check that failed, and the page's answer is JSON
// with the field it is about, quoting what was typed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "BirthChart.h"
#include "BirthElements.h"
#include "BirthTime.h"
#include "ChosenBirth.h"
#include "FuzzChecks.h"
#include "GbkText.h"

using namespace vuvu;
using vuvu::fuzz::Fail;
using vuvu::fuzz::Shown;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits at `at`, at least `least` and at most `most` of them; `at` moves past it.
std::optional<int> Number(std::string_view text, std::size_t& at, std::size_t least, std::size_t most)
{
    std::size_t begin = at;
    int value = 0;
    while (at < text.size() && IsDigit(text[at]) && at - begin < most)
        value = value * 10 + (text[at++] - '0');
    if (at - begin < least || (at < text.size() && IsDigit(text[at])))
        return std::nullopt;
    return value;
}

bool Take(std::string_view text, std::size_t& at, char c)
{
    if (at < text.size() && text[at] == c)
        return ++at, true;
    return false;
}

// The forms of BirthTime.h, read here on their own, on the typed text: full-width digits are
// digits, and the blanks (ASCII and the ideographic one) around it go.
std::string Typed(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, 2) == "\xEF\xBC" && at + 2 < text.size() && text[at + 2] >= '\x90' &&
            text[at + 2] <= '\x99') {
            out += static_cast<char>('0' + (text[at + 2] - '\x90'));
            at += 3;
        } else {
            out += text[at++];
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view text)
{
    const std::string_view ideographic = "\xE3\x80\x80";
    for (bool more = true; more;) {
        more = false;
        for (std::string_view blank : {std::string_view(" "), ideographic}) {
            while (text.starts_with(blank))
                text.remove_prefix(blank.size()), more = true;
            while (text.ends_with(blank))
                text.remove_suffix(blank.size()), more = true;
        }
    }
    return text;
}

// One of the marks at `at`, which moves past it.
bool TakeOne(std::string_view text, std::size_t& at, std::initializer_list<std::string_view> marks)
{
    for (std::string_view mark : marks)
        if (text.substr(at).starts_with(mark)) {
            at += mark.size();
            return true;
        }
    return false;
}

// 2024-3-15 with -, /, ., their full-width forms, 年 and 月 between (and one more after), 日 or
// 号 at the end; or 20240315.
struct Date {
    int year, month, day;
};
std::optional<Date> ReadDate(std::string_view typed)
{
    const std::string digits = Typed(typed);
    std::string_view text = Trimmed(digits);
    for (std::string_view end : {"\xE6\x97\xA5", "\xE5\x8F\xB7"}) // 日 号
        if (text.ends_with(end)) {
            text = Trimmed(text.substr(0, text.size() - end.size()));
            break;
        }
    std::size_t at = 0;
    if (text.size() == 8 && text.find_first_not_of("0123456789") == text.npos) {
        auto year = Number(text.substr(0, 4), at, 4, 4);
        std::size_t m = 0, d = 0;
        return Date{*year, *Number(text.substr(4, 2), m, 2, 2), *Number(text.substr(6, 2), d, 2, 2)};
    }
    const std::initializer_list<std::string_view> between = {
        "-", "/", ".", "\xEF\xBC\x8D", "\xEF\xBC\x8E", "\xEF\xBC\x8F", "\xE5\xB9\xB4", "\xE6\x9C\x88"};
    auto year = Number(text, at, 4, 4);
    if (!year || !TakeOne(text, at, between))
        return std::nullopt;
    auto month = Number(text, at, 1, 2);
    if (!month || !TakeOne(text, at, between))
        return std::nullopt;
    auto day = Number(text, at, 1, 2);
    if (!day)
        return std::nullopt;
    TakeOne(text, at, between);
    if (at != text.size())
        return std::nullopt;
    return Date{*year, *month, *day};
}

// HH:MM or HH:MM:SS (the colon full-width too), the hour of one digit or two, the minutes and
// seconds of two; 8点, 8点30, 8点5分, 8点30分15秒 (时 for 点); 830, 0830 and 083015.
struct Time {
    int hour, minute, second;
};
std::optional<Time> ReadTime(std::string_view typed)
{
    const std::string digits = Typed(typed);
    const std::string_view text = Trimmed(digits);
    std::size_t at = 0;
    if (text.find_first_not_of("0123456789") == text.npos &&
        (text.size() == 3 || text.size() == 4 || text.size() == 6)) {
        std::size_t h = 0, m = 0, sec = 0;
        const std::size_t hourDigits = text.size() == 3 ? 1 : 2;
        int hour = *Number(text.substr(0, hourDigits), h, 1, 2);
        int minute = *Number(text.substr(hourDigits, 2), m, 2, 2);
        int second = text.size() == 6 ? *Number(text.substr(4, 2), sec, 2, 2) : 0;
        return Time{hour, minute, second};
    }
    auto hour = Number(text, at, 1, 2);
    if (!hour)
        return std::nullopt;
    if (TakeOne(text, at, {":", "\xEF\xBC\x9A"})) {
        auto minute = Number(text, at, 2, 2);
        if (!minute)
            return std::nullopt;
        std::optional<int> second = 0;
        if (TakeOne(text, at, {":", "\xEF\xBC\x9A"}))
            second = Number(text, at, 2, 2);
        if (!second || at != text.size())
            return std::nullopt;
        return Time{*hour, *minute, *second};
    }
    if (!TakeOne(text, at, {"\xE7\x82\xB9", "\xE6\x97\xB6"})) // 点 时
        return std::nullopt;
    if (at == text.size())
        return Time{*hour, 0, 0};
    auto minute = Number(text, at, 1, 2);
    if (!minute)
        return std::nullopt;
    if (at == text.size())
        return Time{*hour, *minute, 0};
    if (!TakeOne(text, at, {"\xE5\x88\x86"})) // 分
        return std::nullopt;
    if (at == text.size())
        return Time{*hour, *minute, 0};
    auto second = Number(text, at, 2, 2);
    if (!second)
        return std::nullopt;
    TakeOne(text, at, {"\xE7\xA7\x92"}); // 秒
    if (at != text.size())
        return std::nullopt;
    return Time{*hour, *minute, *second};
}

// Z, or a sign and hours of one or two digits, then :MM, or MM after two-digit hours.
std::optional<int> ReadOffset(std::string_view text)
{
    if (text == "Z")
        return 0;
    std::size_t at = 0;
    int sign = Take(text, at, '+') ? 1 : Take(text, at, '-') ? -1 : 0;
    std::size_t hoursAt = at;
    // The hours end before the minutes: +0800 is 08 and 00.
    auto hours = sign ? Number(text.substr(0, std::min(text.size(), hoursAt + 2)), at, 1, 2) : std::nullopt;
    if (!hours)
        return std::nullopt;
    int minutes = 0;
    if (at < text.size()) {
        bool colon = Take(text, at, ':');
        if (!colon && at - hoursAt != 2)
            return std::nullopt;
        auto m = Number(text, at, 2, 2);
        if (!m || at != text.size())
            return std::nullopt;
        minutes = *m;
    }
    return minutes > 59 ? std::nullopt : std::optional<int>(sign * (*hours * 60 + minutes));
}

// Degrees with a sign, digits and a decimal point where one likes (116, 116.4, 87., .5), read
// by strtod of the C locale, which the fuzzer runs in.
std::optional<double> ReadDegrees(std::string_view text)
{
    std::size_t at = 0, digits = 0;
    if (!Take(text, at, '-'))
        Take(text, at, '+');
    for (; at < text.size() && IsDigit(text[at]); ++at)
        ++digits;
    if (Take(text, at, '.'))
        for (; at < text.size() && IsDigit(text[at]); ++at)
            ++digits;
    if (digits == 0 || at != text.size())
        return std::nullopt;
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::string TwoDigits(int n) { return std::string{char('0' + n / 10), char('0' + n % 10)}; }

// A message must be one line and, for a text that is UTF-8, UTF-8 itself.
void CheckMessage(const std::string& message, bool inputUtf8, const char* what)
{
    if (message.empty())
        Fail(std::string(what) + " refused with no message");
    if (!fuzz::IsOneLine(message))
        Fail(std::string(what) + " message of more than one line: " + Shown(message));
    if (inputUtf8 && !fuzz::IsUtf8(message))
        Fail(std::string(what) + " message that is not UTF-8: " + Shown(message));
}

// The page's answer: the chart, or a refusal beside the field `field`; with no time, a date
// that parses may be refused beside the time (a day on which a 节 begins needs the hour).
void CheckPageAnswer(const std::string& answer, const char* field, bool timeEmpty)
{
    if (std::string fault = fuzz::CheckJson(answer); !fault.empty())
        Fail("the page's birth chart is no JSON (" + fault + "): " + Shown(answer));
    const bool refused = answer.rfind("{\"field\": ", 0) == 0;
    if (!field && timeEmpty && refused)
        field = "time";
    if (!field && refused)
        Fail("the page refused a birth time that parses: " + Shown(answer));
    if (field && answer.rfind(std::string("{\"field\": \"") + field + "\", \"message\": \"", 0) != 0)
        Fail(std::string("the page's refusal is not beside ") + field + ": " + Shown(answer));
}

void CheckBirthTime(std::string_view date, std::string_view time, std::string_view longitude, bool sameDay)
{
    std::string error;
    BirthTimeFault fault = BirthTimeFault::None;
    std::optional<CivilTime> t = ParseBirthTime(date, time, error, &fault);
    const std::optional<Date> d = ReadDate(date);
    const std::optional<Time> h = ReadTime(time);
    const bool yearIn = d && d->year >= kFirstYear && d->year <= kLastYear;
    const bool dateIn =
        yearIn && d->month >= 1 && d->month <= 12 && d->day >= 1 && d->day <= DaysInMonth(d->year, d->month);
    const bool timeIn = h && h->hour <= 23 && h->minute <= 59 && h->second <= 59;
    const BirthTimeFault expected = !d        ? BirthTimeFault::DateForm
                                    : !yearIn ? BirthTimeFault::YearOutside
                                    : !dateIn ? BirthTimeFault::NoSuchDate
                                    : !h      ? BirthTimeFault::TimeForm
                                    : !timeIn ? BirthTimeFault::NoSuchTime
                                              : BirthTimeFault::None;
    const std::string shown = Shown(date) + " " + Shown(time);
    if (fault != expected)
        Fail("ParseBirthTime's fault is " + std::to_string(int(fault)) + ", not " + std::to_string(int(expected)) +
             ", for " + shown);
    if (t.has_value() != (fault == BirthTimeFault::None))
        Fail("ParseBirthTime answered a time and a fault for " + shown);
    if (!t) {
        CheckMessage(error, fuzz::IsUtf8(date) && fuzz::IsUtf8(time), "ParseBirthTime");
    } else {
        if (t->year != d->year || t->month != d->month || t->day != d->day || t->hour != h->hour ||
            t->minute != h->minute || t->second != h->second)
            Fail("ParseBirthTime read another moment than the text's: " + shown);
        // The normal form reads back to the same moment.
        const std::string normalDate = std::to_string(t->year) + "-" + TwoDigits(t->month) + "-" + TwoDigits(t->day);
        const std::string normalTime = TwoDigits(t->hour) + ":" + TwoDigits(t->minute) + ":" + TwoDigits(t->second);
        std::optional<CivilTime> again = ParseBirthTime(normalDate, normalTime, error);
        if (!again || SecondsOf(*again) != SecondsOf(*t))
            Fail("the normal form " + normalDate + " " + normalTime + " does not read back to " + shown);
    }

    // names --birth takes the two as one text, a blank or a T between them.
    const bool oneText = !date.empty() && !time.empty() &&
                         date.find_first_of(std::string_view(" \t\n\v\f\rT", 7)) == date.npos &&
                         time.find_first_of(std::string_view(" \t\n\v\f\rT", 7)) == time.npos;
    if (oneText) {
        std::string elementsError;
        std::optional<BirthFavour> favoured =
            BirthElements(std::string(date) + (time.size() % 2 ? "T" : " ") + std::string(time),
                          time.size() % 3 ? FavourMethod::Fuyi : FavourMethod::Buque, elementsError);
        std::optional<std::string> elements;
        if (favoured)
            elements = favoured->elements;
        if (elements.has_value() != t.has_value())
            Fail("names --birth and bazi disagree on " + shown);
        if (elements && (elements->empty() || elements->size() % 3 != 0 || !fuzz::IsUtf8(*elements)))
            Fail("names --birth gives no elements for " + shown + ": " + Shown(*elements));
        if (favoured &&
            (favoured->note.empty() || !fuzz::IsUtf8(favoured->note) || favoured->note.find('\n') != std::string::npos))
            Fail("names --birth says what it follows in no line of UTF-8 for " + shown);
        if (!elements)
            CheckMessage(elementsError, fuzz::IsUtf8(date) && fuzz::IsUtf8(time), "names --birth");
    }

    // bazi with the date alone: the day at noon, refused as the date is.
    const bool dateFault = fault == BirthTimeFault::DateForm || fault == BirthTimeFault::YearOutside ||
                           fault == BirthTimeFault::NoSuchDate;
    BirthTimeFault dayFault = BirthTimeFault::None;
    std::optional<CivilTime> day = ParseBirthDate(date, error, &dayFault);
    if (dayFault != (dateFault ? fault : BirthTimeFault::None) || day.has_value() != !dateFault ||
        (day && (day->year != d->year || day->month != d->month || day->day != d->day || day->hour != 12)))
        Fail("ParseBirthDate and ParseBirthTime disagree on the date " + Shown(date));

    // The page's birth fields: the date and time first (the date alone when the time is
    // empty), then the longitude when there is one.
    const std::string answer = BirthChartAnswer(date, time, longitude, sameDay);
    const bool timeEmpty = Trimmed(time).empty();
    const char* field = dateFault ? "date" : fault != BirthTimeFault::None && !timeEmpty ? "time" : nullptr;
    if (!field && !longitude.empty()) {
        std::string unused;
        if (!ParseLongitude(longitude, unused))
            field = "longitude";
    }
    CheckPageAnswer(answer, field, timeEmpty);
    // A date or time that is none quotes it as typed, in the page's text.
    const std::string_view typed = fault == BirthTimeFault::NoSuchDate   ? Trimmed(date)
                                   : fault == BirthTimeFault::NoSuchTime ? Trimmed(time)
                                                                         : std::string_view();
    if (!typed.empty() && typed.size() <= 40 && answer.find(std::string(typed)) == answer.npos)
        Fail("the page's refusal does not quote " + Shown(typed) + " as typed: " + Shown(answer));
}

void CheckOffset(std::string_view text)
{
    std::string error = "left over";
    std::optional<int> offset = ParseOffset(text, error);
    std::optional<int> expected = ReadOffset(text);
    if (expected && (*expected < -12 * 60 || *expected > 14 * 60))
        expected.reset();
    if (offset != expected)
        Fail("ParseOffset read " + (offset ? std::to_string(*offset) : "nothing") + ", not " +
             (expected ? std::to_string(*expected) : "nothing") + ", from " + Shown(text));
    if (!offset) {
        CheckMessage(error, fuzz::IsUtf8(text), "ParseOffset");
        return;
    }
    if (!error.empty())
        Fail("ParseOffset left a message with its offset: " + Shown(error));
    const int minutes = std::abs(*offset);
    const std::string normal = (*offset < 0 ? "-" : "+") + TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
    if (ParseOffset(normal, error) != offset)
        Fail("the normal form " + normal + " does not read back to the offset of " + Shown(text));
}

void CheckLongitude(std::string_view text)
{
    std::string error;
    BirthTimeFault fault = BirthTimeFault::None;
    std::optional<double> degrees = ParseLongitude(text, error, &fault);
    std::optional<double> expected = ReadDegrees(text);
    const BirthTimeFault expectedFault = !expected                             ? BirthTimeFault::LongitudeForm
                                         : *expected < -180 || *expected > 180 ? BirthTimeFault::LongitudeOutside
                                                                               : BirthTimeFault::None;
    // A text that strtod reads to the edge itself may round either way by ParseLongitude's sum.
    const bool atEdge = expected && std::fabs(std::fabs(*expected) - 180) < 1e-9;
    if (fault != expectedFault && !atEdge)
        Fail("ParseLongitude's fault is " + std::to_string(int(fault)) + ", not " + std::to_string(int(expectedFault)) +
             ", for " + Shown(text));
    if (degrees.has_value() != (fault == BirthTimeFault::None))
        Fail("ParseLongitude answered degrees and a fault for " + Shown(text));
    if (!degrees) {
        CheckMessage(error, fuzz::IsUtf8(text), "ParseLongitude");
        return;
    }
    if (!std::isfinite(*degrees) || *degrees < -180 || *degrees > 180 || std::fabs(*degrees - *expected) > 1e-9)
        Fail("ParseLongitude read " + std::to_string(*degrees) + " from " + Shown(text));
}

// The chart that bazi prints for a birth time with all its options.
void CheckChart(std::string_view date, std::string_view time, std::string_view offset, std::string_view longitude,
                bool sameDay)
{
    std::string error;
    std::optional<CivilTime> birth = ParseBirthTime(date, time, error);
    std::optional<int> minutes = ParseOffset(offset, error);
    std::optional<double> degrees = ParseLongitude(longitude, error);
    if (!birth || (!offset.empty() && !minutes) || (!longitude.empty() && !degrees))
        return;
    ChartOptions options;
    if (minutes)
        options.offsetMinutes = *minutes;
    options.longitude = degrees;
    options.lateZi = sameDay ? LateZi::SameDay : LateZi::NextDay;
    const std::string json = BirthChartText(*birth, options, true);
    // GBK inside: only its form is checked.
    if (std::string fault = fuzz::CheckJson(GbkToUtf8(json)); !fault.empty())
        Fail("bazi's JSON does not parse (" + fault + ") for " + Shown(date) + " " + Shown(time));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size), parts[4];
    for (int i = 0; i < 3; ++i) {
        std::size_t end = input.find('\n');
        parts[i] = input.substr(0, end);
        input = end == input.npos ? std::string_view() : input.substr(end + 1);
    }
    parts[3] = input;
    const bool sameDay = size % 2 == 1;
    CheckBirthTime(parts[0], parts[1], parts[3], sameDay);
    CheckOffset(parts[2]);
    CheckLongitude(parts[3]);
    CheckChart(parts[0], parts[1], parts[2], parts[3], sameDay);
    return 0;
}
