// The birth time as typed: what is read, and one clear message for what cannot be.
#include <gtest/gtest.h>

#include "BirthTime.h"

namespace vuvu {
namespace {

// A UTF-8 text: this file's plain literals are GBK.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct TextCase {
    const char* date;
    const char* time;
    const char* error; // empty when it reads
    BirthTimeFault fault = BirthTimeFault::None;
};

TEST(BirthTimeTest, DatesAndTimes)
{
    const TextCase cases[] = {
        {"2000-01-01", "00:00", ""},
        {"2000-1-1", "8:30:15", ""},
        {"1900-01-01", "23:59:59", ""},
        {"2100-12-31", "23:59", ""},
        {"2000-02-29", "12:00", ""},
        {"2001-02-29", "12:00", "there is no such date as 2001-02-29 (2001-02 has 28 days)",
         BirthTimeFault::NoSuchDate},
        {"2100-02-29", "12:00", "there is no such date as 2100-02-29 (2100-02 has 28 days)",
         BirthTimeFault::NoSuchDate},
        {"2000-04-31", "12:00", "there is no such date as 2000-04-31 (2000-04 has 30 days)",
         BirthTimeFault::NoSuchDate},
        {"2000-13-01", "12:00", "there is no such date as 2000-13-01", BirthTimeFault::NoSuchDate},
        {"2000-00-10", "12:00", "there is no such date as 2000-00-10", BirthTimeFault::NoSuchDate},
        {"1899-12-31", "12:00", "the year 1899 is outside 1900 to 2100", BirthTimeFault::YearOutside},
        {"2101-01-01", "12:00", "the year 2101 is outside 1900 to 2100", BirthTimeFault::YearOutside},
        // The message quotes the date as it was typed, not as the parser rewrote it.
        {"01/01/2000", "12:00", "the date '01/01/2000' is not YYYY-MM-DD", BirthTimeFault::DateForm},
        {"2000010", "12:00", "the date '2000010' is not YYYY-MM-DD", BirthTimeFault::DateForm},
        {"", "12:00", "the date '' is not YYYY-MM-DD", BirthTimeFault::DateForm},
        {"2000-01-01x", "12:00", "the date '2000-01-01x' is not YYYY-MM-DD", BirthTimeFault::DateForm},
        {"2000-01-01", "24:00", "there is no such time of day as 24:00 (00:00 to 23:59:59)",
         BirthTimeFault::NoSuchTime},
        {"2000-01-01", "12:60", "there is no such time of day as 12:60 (00:00 to 23:59:59)",
         BirthTimeFault::NoSuchTime},
        {"2000-01-01", "12:00:60", "there is no such time of day as 12:00:60 (00:00 to 23:59:59)",
         BirthTimeFault::NoSuchTime},
        {"2000-01-01", "12", "the time '12' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
        {"2000-01-01", "12:5", "the time '12:5' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
        {"2000-01-01", "12:00:", "the time '12:00:' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
        {"2000-01-01", "12h00", "the time '12h00' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
        // The minutes have two digits whether or not seconds follow, and so have the seconds.
        {"2000-01-01", "12:5:30", "the time '12:5:30' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
        {"2000-01-01", "12:0:60", "the time '12:0:60' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
        {"2000-01-01", "12:00:5", "the time '12:00:5' is not HH:MM or HH:MM:SS", BirthTimeFault::TimeForm},
    };
    for (const TextCase& c : cases) {
        std::string error;
        BirthTimeFault fault;
        auto t = ParseBirthTime(c.date, c.time, error, &fault);
        EXPECT_EQ(error, c.error) << c.date << " " << c.time;
        EXPECT_EQ(fault, c.fault) << c.date << " " << c.time;
        EXPECT_EQ(t.has_value(), *c.error == 0) << c.date << " " << c.time;
    }
    std::string error;
    CivilTime t = *ParseBirthTime("2000-1-2", "8:30:15", error);
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}), (std::array{2000, 1, 2, 8, 30, 15}));
    EXPECT_FALSE(ParseBirthTime("2000-01-01", "", error)) << "a time is needed for the hour";
    t = *ParseBirthDate("2000-1-2", error);
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour}), (std::array{2000, 1, 2, 12}));
}

// The forms people type: a phone's number pad has no "-" or ":", an input method types
// full-width digits and a full-width colon, and a Chinese date is written with 年 月 日.
TEST(BirthTimeTest, TheFormsPeopleTypeAreRead)
{
    for (const char8_t* date :
         {u8"2024-03-15", u8"2024-3-15", u8"2024/3/15", u8"2024.3.15", u8"20240315", u8"2024年3月15日",
          u8"2024年03月15号", u8"２０２４－０３－１５", u8"２０２４年３月１５日", u8" 2024-03-15　"}) {
        std::string error;
        std::optional<CivilTime> t = ParseBirthTime(Utf8(date), "08:30", error);
        ASSERT_TRUE(t) << Utf8(date) << ": " << error;
        EXPECT_EQ((std::array{t->year, t->month, t->day}), (std::array{2024, 3, 15})) << Utf8(date);
    }
    struct Time {
        const char8_t* typed;
        int hour, minute, second;
    };
    const Time times[] = {{u8"08:30", 8, 30, 0},       {u8"8:30", 8, 30, 0},      {u8"0830", 8, 30, 0},
                          {u8"830", 8, 30, 0},         {u8"8点30", 8, 30, 0},     {u8"8点30分", 8, 30, 0},
                          {u8"8点", 8, 0, 0},          {u8"8点5分", 8, 5, 0},     {u8"08：30", 8, 30, 0},
                          {u8"０８：３０", 8, 30, 0},  {u8"20时15分", 20, 15, 0}, {u8"083015", 8, 30, 15},
                          {u8"8点30分15秒", 8, 30, 15}};
    for (const Time& c : times) {
        std::string error;
        std::optional<CivilTime> t = ParseBirthTime("2024-03-15", Utf8(c.typed), error);
        ASSERT_TRUE(t) << Utf8(c.typed) << ": " << error;
        EXPECT_EQ((std::array{t->hour, t->minute, t->second}), (std::array{c.hour, c.minute, c.second}))
            << Utf8(c.typed);
    }
    // Still refused: what is no date or time whichever way it is read.
    // Nor a mark where it does not belong: 日 and 号 only after the day, 秒 only after 分, digits
    // and nothing else around 点 and 分.
    for (const char8_t* time : {u8"8", u8"8点半", u8"25点", u8"12h00", u8"8:3", u8"8:3秒0", u8"8点30秒", u8"8点分",
                                u8"8:30点15", u8"8点30:15", u8"30分", u8"8:30:15秒", u8"8点30分1秒5", u8"8点30分秒"}) {
        std::string error;
        EXPECT_FALSE(ParseBirthTime("2024-03-15", Utf8(time), error)) << Utf8(time);
    }
    for (const char8_t* date : {u8"15/3/2024", u8"2024年3月", u8"2024315", u8"二〇二四年三月十五日", u8"2024-3-1日5",
                                u8"20日24-03-15", u8"2024年3月1号5日"}) {
        std::string error;
        EXPECT_FALSE(ParseBirthTime(Utf8(date), "08:30", error)) << Utf8(date);
    }
}

TEST(BirthTimeTest, PlainFormsKeepWhatTheyCannotRead)
{
    // A time whose marks cannot be read is given back as it was typed, for the parser to refuse.
    EXPECT_EQ(PlainTime(Utf8(u8"8点30:15")), Utf8(u8"8点30:15"));
    EXPECT_EQ(PlainTime(Utf8(u8"30分")), Utf8(u8"30分"));
    // The bytes that stand for 点, 分 and 秒 while a time is read are not those marks when typed.
    for (const char* typed : {"21\x01"
                              "0",
                              "8\x01"
                              "30\x02",
                              "8:30\x03"}) {
        std::string error;
        EXPECT_EQ(PlainTime(typed), typed);
        EXPECT_FALSE(ParseBirthTime("2000-01-01", typed, error)) << typed;
    }
    EXPECT_EQ(PlainDate(Utf8(u8"2024年3月15日")), "2024-3-15");
    EXPECT_EQ(PlainDate("20240315"), "2024-03-15");
    EXPECT_EQ(PlainTime(Utf8(u8"8点")), "8:00");
    EXPECT_EQ(PlainTime("12h00"), "12h00");
    EXPECT_EQ(PlainTime(""), "");
}

TEST(BirthTimeTest, Offsets)
{
    const std::pair<const char*, int> good[] = {{"+08:00", 480}, {"+8", 480},     {"+0800", 480},  {"-05:30", -330},
                                                {"Z", 0},        {"+14:00", 840}, {"-12:00", -720}};
    for (auto [text, minutes] : good) {
        std::string error;
        EXPECT_EQ(ParseOffset(text, error), minutes) << text;
        EXPECT_EQ(error, "") << text;
    }
    for (const char* text : {"08:00", "+15:00", "-12:30", "+08:60", "+8:0", "+08:00x", "", "+", "UTC+8"}) {
        std::string error;
        EXPECT_FALSE(ParseOffset(text, error)) << text;
        EXPECT_EQ(error, "the offset '" + std::string(text) + "' is not +HH:MM from -12:00 to +14:00");
    }
}

TEST(BirthTimeTest, Longitudes)
{
    // Digits past a double's precision, as a map or a calculator gives them, are read and add nothing.
    const std::pair<const char*, double> good[] = {{"116.4", 116.4},
                                                   {"-73.9", -73.9},
                                                   {"+180", 180},
                                                   {"-180", -180},
                                                   {"0", 0},
                                                   {"87.", 87},
                                                   {"116.40000000000001", 116.4},
                                                   {"0000000000000116.397480000000000000001", 116.39748}};
    for (auto [text, degrees] : good) {
        std::string error;
        auto value = ParseLongitude(text, error);
        ASSERT_TRUE(value) << text << ": " << error;
        EXPECT_NEAR(*value, degrees, 1e-9);
    }
    const std::pair<const char*, const char*> bad[] = {
        {"180.5", "the longitude 180.5 is outside -180 to 180 degrees"},
        {"-181", "the longitude -181 is outside -180 to 180 degrees"},
        {"", "the longitude '' is not a number of degrees (east positive, west negative)"},
        {"116,4", "the longitude '116,4' is not a number of degrees (east positive, west negative)"},
        {"1e2", "the longitude '1e2' is not a number of degrees (east positive, west negative)"},
        {"116E", "the longitude '116E' is not a number of degrees (east positive, west negative)"},
        {"-", "the longitude '-' is not a number of degrees (east positive, west negative)"},
        {"1234567890123.5", "the longitude 1234567890123.5 is outside -180 to 180 degrees"},
    };
    for (auto [text, message] : bad) {
        std::string error;
        BirthTimeFault fault;
        EXPECT_FALSE(ParseLongitude(text, error, &fault)) << text;
        EXPECT_EQ(error, message);
        EXPECT_EQ(fault, std::string_view(message).find("outside") != std::string_view::npos
                             ? BirthTimeFault::LongitudeOutside
                             : BirthTimeFault::LongitudeForm)
            << text;
    }
}

// A message is one line on standard error, and a text it quotes is cut between characters.
TEST(BirthTimeTest, MessagesQuoteOnOneLine)
{
    std::string error;
    EXPECT_FALSE(ParseBirthTime("2000-01-01\n", "12:00", error));
    EXPECT_EQ(error, "the date '2000-01-01\\n' is not YYYY-MM-DD");
    EXPECT_FALSE(ParseBirthTime("2000-01-01", "12:00\r\n", error));
    EXPECT_EQ(error, "the time '12:00\\r\\n' is not HH:MM or HH:MM:SS");
    EXPECT_FALSE(ParseOffset(std::string("+08\0", 4), error));
    EXPECT_EQ(error, "the offset '+08\\0' is not +HH:MM from -12:00 to +14:00");
    EXPECT_FALSE(ParseLongitude("116\\4", error));
    EXPECT_EQ(error, "the longitude '116\\\\4' is not a number of degrees (east positive, west negative)");

    // Fourteen characters of three bytes: the first 40 bytes end inside the fourteenth.
    std::string date;
    for (int i = 0; i < 14; ++i)
        date += "\xE5\xB9\xB4"; // 年
    EXPECT_FALSE(ParseBirthTime(date, "12:00", error));
    EXPECT_EQ(error, "the date '" + date.substr(0, 39) + "' is not YYYY-MM-DD");
    std::string longitude(1000, '9');
    EXPECT_FALSE(ParseLongitude(longitude, error));
    EXPECT_EQ(error, "the longitude '" + longitude.substr(0, 40) + "' is outside -180 to 180 degrees");
}

} // namespace
} // namespace vuvu
