// The birth time as typed: what is read, and one clear message for what cannot be.
#include <gtest/gtest.h>

#include "BirthTime.h"

namespace vuvu {
namespace {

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
        {"2000/01/01", "12:00", "the date '2000/01/01' is not YYYY-MM-DD", BirthTimeFault::DateForm},
        {"20000101", "12:00", "the date '20000101' is not YYYY-MM-DD", BirthTimeFault::DateForm},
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
    const std::pair<const char*, double> good[] = {{"116.4", 116.4}, {"-73.9", -73.9}, {"+180", 180},
                                                   {"-180", -180},   {"0", 0},         {"87.", 87}};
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

} // namespace
} // namespace vuvu
