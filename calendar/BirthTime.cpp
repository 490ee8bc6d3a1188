#include "BirthTime.h"

#include <algorithm>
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

// The text in a message of one line: its first 40 bytes, not cutting a UTF-8 character, with
// the backslash, CR, LF and NUL written as \\, \r, \n and \0.
std::string Quoted(std::string_view text)
{
    std::size_t shown = std::min<std::size_t>(text.size(), 40);
    for (int back = 0; back < 3 && shown < text.size() && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80;
         ++back)
        --shown;
    std::string quoted(1, '\'');
    for (char c : text.substr(0, shown)) {
        const char* escape = c == '\\' ? "\\\\" : c == '\r' ? "\\r" : c == '\n' ? "\\n" : c == '\0' ? "\\0" : nullptr;
        if (escape)
            quoted += escape;
        else
            quoted += c;
    }
    quoted.push_back('\'');
    return quoted;
}

std::string TwoDigits(int n) { return std::string(1, static_cast<char>('0' + n / 10 % 10)) + char('0' + n % 10); }

// The marks people type in a date or time, by their UTF-8 bytes (this file holds no text): an
// input method types full-width digits and a full-width colon, a Chinese date 年 月 日.
struct Mark {
    const char* utf8;
    char as; // the ASCII it stands for; 0 to leave it out where only blanks follow it
};
// 点, 分 and 秒 while a time is read: bytes that no typed text holds as themselves.
constexpr char kHourMark = '\x01', kMinuteMark = '\x02', kSecondMark = '\x03';
// clang-format off
// Each mark beside the character it is, one a line.
constexpr Mark kDateMarks[] = {
    {"\xEF\xBC\x8D", '-'},  // －
    {"\xEF\xBC\x8E", '-'},  // ．
    {"\xEF\xBC\x8F", '-'},  // ／
    {"/", '-'}, {".", '-'},
    {"\xE5\xB9\xB4", '-'},  // 年
    {"\xE6\x9C\x88", '-'},  // 月
    {"\xE6\x97\xA5", 0},    // 日
    {"\xE5\x8F\xB7", 0},    // 号
};
constexpr Mark kTimeMarks[] = {
    {"\xEF\xBC\x9A", ':'},  // ：
    {"\xE7\x82\xB9", kHourMark},    // 点
    {"\xE6\x97\xB6", kHourMark},    // 时
    {"\xE5\x88\x86", kMinuteMark},  // 分
    {"\xE7\xA7\x92", kSecondMark},  // 秒
};
// clang-format on

bool BlanksOnly(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); at += text[at] == ' ' ? 1 : 3)
        if (text[at] != ' ' && text.substr(at, 3) != "\xE3\x80\x80")
            return false;
    return true;
}

// The text with full-width digits as ASCII, the marks as their ASCII, blanks (ASCII and the
// ideographic one) at either end gone; anything else as it is, for the parser to refuse. A mark
// that is left out (日, 号) is left out only at the end: 2024-3-1日5 is no date.
template <std::size_t N> std::string Plain(std::string_view text, const Mark (&marks)[N])
{
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        std::string_view rest = text.substr(at);
        if (rest.size() >= 3 && rest.substr(0, 2) == "\xEF\xBC" && rest[2] >= '\x90' && rest[2] <= '\x99') {
            plain += static_cast<char>('0' + (rest[2] - '\x90'));
            at += 3;
            continue;
        }
        const Mark* found = nullptr;
        for (const Mark& m : marks)
            if (rest.starts_with(m.utf8))
                found = &m;
        const std::size_t length = found ? std::string_view(found->utf8).size() : 0;
        if (found && !found->as && !BlanksOnly(rest.substr(length))) {
            plain += rest.substr(0, length);
            at += length;
        } else if (found) {
            if (found->as)
                plain += found->as;
            at += length;
        } else if (rest.starts_with("\xE3\x80\x80")) {
            plain += ' ';
            at += 3;
        } else {
            plain += text[at++];
        }
    }
    std::size_t first = plain.find_first_not_of(' '), last = plain.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : plain.substr(first, last - first + 1);
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

std::string PlainDate(std::string_view date)
{
    std::string plain = Plain(date, kDateMarks);
    // 20240315, as a phone's number pad types it.
    if (plain.size() == 8 && AllDigits(plain))
        return plain.substr(0, 4) + "-" + plain.substr(4, 2) + "-" + plain.substr(6, 2);
    // 2024年3月15日 ends in the mark of the month's day, which is left out: "2024-3-15".
    if (!plain.empty() && plain.back() == '-')
        plain.pop_back();
    return plain;
}

std::string PlainTime(std::string_view time)
{
    // Typed bytes that stand for the marks are no marks: 8\x0130 is no 8点30.
    if (time.find_first_of(std::string_view("\x01\x02\x03", 3)) != std::string_view::npos)
        return std::string(time);
    std::string plain = Plain(time, kTimeMarks);
    // 8点30 (8点30分), 8点 and 8点5分: the hour mark a colon, the minutes two digits; 秒 only at
    // the end, after 分.
    std::size_t hourMark = plain.find(kHourMark);
    if (hourMark != std::string::npos) {
        std::string hour = plain.substr(0, hourMark), minutes = plain.substr(hourMark + 1);
        std::string seconds;
        const std::size_t minuteMark = minutes.find(kMinuteMark);
        if (minuteMark != std::string::npos) {
            seconds = minutes.substr(minuteMark + 1);
            minutes.resize(minuteMark);
            if (seconds.size() > 1 && seconds.back() == kSecondMark)
                seconds.pop_back();
        }
        if (minutes.empty() && minuteMark == std::string::npos)
            minutes = "00";
        if (minutes.size() == 1 && AllDigits(minutes))
            minutes.insert(0, 1, '0');
        // Anything else around the marks (8点分, 8点30:15, 8点30秒) is no time: the text as typed
        // goes to the parser, which refuses it.
        if (!AllDigits(hour) || !AllDigits(minutes) || (!seconds.empty() && !AllDigits(seconds)))
            return std::string(time);
        return hour + ":" + minutes + (seconds.empty() ? "" : ":" + seconds);
    }
    if (plain.find_first_of(std::string{kMinuteMark, kSecondMark}) != std::string::npos)
        return std::string(time);
    // 0830 and 830, as a number pad types them; 083015 with seconds.
    if (AllDigits(plain) && (plain.size() == 3 || plain.size() == 4))
        return plain.substr(0, plain.size() - 2) + ":" + plain.substr(plain.size() - 2);
    if (AllDigits(plain) && plain.size() == 6)
        return plain.substr(0, 2) + ":" + plain.substr(2, 2) + ":" + plain.substr(4, 2);
    return plain;
}

std::optional<CivilTime> ParseBirthDate(std::string_view typed, std::string& error, BirthTimeFault* fault)
{
    BirthTimeFault unused;
    BirthTimeFault& why = fault ? *fault : unused;
    why = BirthTimeFault::None;
    const std::string plain = PlainDate(typed);
    std::string_view date = plain;
    CivilTime t;
    t.hour = 12;
    std::size_t at = 0;
    auto year = Digits(date, at, 4);
    bool dateRead = year && at == 4 && Char(date, at, '-');
    auto month = dateRead ? Digits(date, at, 2) : std::nullopt;
    dateRead = month && Char(date, at, '-');
    auto day = dateRead ? Digits(date, at, 2) : std::nullopt;
    if (!day || at != date.size()) {
        error = "the date " + Quoted(typed) + " is not YYYY-MM-DD";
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
    return t;
}

std::optional<CivilTime> ParseBirthTime(std::string_view date, std::string_view typedTime, std::string& error,
                                        BirthTimeFault* fault)
{
    BirthTimeFault unused;
    BirthTimeFault& why = fault ? *fault : unused;
    std::optional<CivilTime> day = ParseBirthDate(date, error, &why);
    if (!day)
        return std::nullopt;
    CivilTime t = *day;
    const std::string plainTime = PlainTime(typedTime);
    std::string_view time = plainTime;
    std::size_t at = 0;
    // The hour may have one digit, the minutes and seconds have two: 8:5 might be 8:05 or 8:50.
    auto hour = Digits(time, at, 2);
    bool timeRead = hour && Char(time, at, ':');
    std::size_t minuteAt = at;
    auto minute = timeRead ? Digits(time, at, 2) : std::nullopt;
    if (at - minuteAt != 2)
        minute = std::nullopt;
    std::optional<int> second = 0;
    if (minute && at < time.size()) {
        std::size_t secondAt = at + 1;
        second = Char(time, at, ':') ? Digits(time, at, 2) : std::nullopt;
        if (at - secondAt != 2)
            second = std::nullopt;
    }
    if (!minute || !second || at != time.size()) {
        why = BirthTimeFault::TimeForm;
        error = "the time " + Quoted(typedTime) + " is not HH:MM or HH:MM:SS";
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
    // Every digit is read, as a map or a calculator may give many; past a million degrees the
    // value is outside whatever follows, and digits past the double's precision add nothing.
    double value = 0;
    std::size_t digits = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits)
        if (value < 1e6)
            value = value * 10 + (text[at] - '0');
    if (Char(text, at, '.'))
        for (double scale = 0.1; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
             ++at, ++digits, scale /= 10)
            if (scale > 1e-20)
                value += (text[at] - '0') * scale;
    if (digits == 0 || at != text.size()) {
        why = BirthTimeFault::LongitudeForm;
        error = "the longitude " + Quoted(text) + " is not a number of degrees (east positive, west negative)";
        return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < -180 || value > 180) {
        why = BirthTimeFault::LongitudeOutside;
        error = "the longitude " + (text.size() <= 40 ? std::string(text) : Quoted(text)) +
                " is outside -180 to 180 degrees";
        return std::nullopt;
    }
    return value;
}

} // namespace vuvu
