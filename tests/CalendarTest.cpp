// The calendar by hand-checkable cases: the four pillars at and around the 节, both schools of
// 晚子时, the zone offset and true solar time, the elements, and the astronomy they rest on.
#include <gtest/gtest.h>

#include <cmath>

#include "CalendarNames.h"
#include "ChartElements.h"
#include "CivilTime.h"
#include "DeltaT.h"
#include "FourPillars.h"
#include "SolarTerms.h"
#include "SolarTime.h"
#include "SunPosition.h"

namespace vuvu {
namespace {

CivilTime At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return {.year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second};
}

std::string Pillars(const FourPillars& p)
{
    return PillarName(p.year) + " " + PillarName(p.month) + " " + PillarName(p.day) + " " + PillarName(p.hour);
}

struct ChartCase {
    CivilTime birth;
    ChartOptions options;
    const char* pillars; // 年 月 日 时
};

TEST(FourPillarsTest, HandCheckedCharts)
{
    const ChartOptions beijing;
    const ChartOptions sameDay{.lateZi = LateZi::SameDay};
    const ChartOptions utc{.offsetMinutes = 0};
    const ChartCase cases[] = {
        {At(2000, 1, 1, 0, 0), beijing, "己卯 丙子 戊午 壬子"},
        {At(2005, 12, 23, 8, 37), beijing, "乙酉 戊子 辛巳 壬辰"},
        // Before 立春 (1988-02-04 16:43) the year is still 丁卯 and the month 丑.
        {At(1988, 2, 2, 22, 30), beijing, "丁卯 癸丑 丁亥 辛亥"},
        // 立春 2000 is at 20:40 Beijing time: year and month change together, the day does not.
        {At(2000, 2, 4, 20, 38), beijing, "己卯 丁丑 壬辰 庚戌"},
        {At(2000, 2, 4, 20, 43), beijing, "庚辰 戊寅 壬辰 庚戌"},
        // The 节 is a moment: 12:38 and 12:43 UTC are the same two moments.
        {At(2000, 2, 4, 12, 38), utc, "己卯 丁丑 壬辰 丙午"},
        {At(2000, 2, 4, 12, 43), utc, "庚辰 戊寅 壬辰 丙午"},
        // 惊蛰 2000-03-05 14:43 begins 卯月.
        {At(2000, 3, 5, 14, 40), beijing, "庚辰 戊寅 壬戌 丁未"},
        {At(2000, 3, 5, 14, 46), beijing, "庚辰 己卯 壬戌 丁未"},
        // 晚子时: the next day's 子时 in both schools; its day pillar by the school.
        {At(1988, 2, 15, 23, 30), beijing, "戊辰 甲寅 辛丑 戊子"},
        {At(1988, 2, 15, 23, 30), sameDay, "戊辰 甲寅 庚子 戊子"},
        {At(1988, 2, 15, 22, 59), beijing, "戊辰 甲寅 庚子 丁亥"},
        {At(1988, 2, 16, 0, 30), sameDay, "戊辰 甲寅 辛丑 戊子"},
        // 立春 2030 is at 03:08:26 Beijing time; ΔT as observed, not as the polynomials of 2006
        // foretold it (4.7 s more for 2024), puts it there and not ten seconds before.
        {At(2030, 2, 4, 3, 8, 16), beijing, "己酉 丁丑 庚午 戊寅"},
        {At(2030, 2, 4, 3, 8, 36), beijing, "庚戌 戊寅 庚午 戊寅"},
        // The ends of the range.
        {At(1900, 1, 1, 0, 0), beijing, "己亥 丙子 甲戌 甲子"},
        {At(2100, 12, 31, 23, 30), sameDay, "庚申 戊子 丁未 壬子"},
        {At(2100, 12, 31, 23, 30), beijing, "庚申 戊子 戊申 壬子"},
    };
    for (const ChartCase& c : cases) {
        FourPillars p = ComputePillars(c.birth, c.options);
        EXPECT_EQ(Pillars(p), c.pillars) << c.birth.year << "-" << c.birth.month << "-" << c.birth.day << " "
                                         << c.birth.hour << ":" << c.birth.minute;
    }
}

TEST(FourPillarsTest, TrueSolarTimeMovesTheClockOfDayAndHour)
{
    // Urumqi, 87.6° E, keeps Beijing time two hours ahead of its Sun: 12:30 there is 巳时.
    FourPillars p = ComputePillars(At(2000, 6, 1, 12, 30), {.longitude = 87.6});
    EXPECT_EQ(p.clock.hour, 10);
    EXPECT_NEAR(p.clock.minute, 23, 1); // -129.6 min of longitude, +2.3 min of the equation of time
    EXPECT_EQ(BranchName(p.hour.branch), "巳");
    // Off by default: the clock as given.
    EXPECT_EQ(ComputePillars(At(2000, 6, 1, 12, 30), {}).clock.hour, 12);
    // On 120° E only the equation of time is left, +16.4 min in early November.
    FourPillars november = ComputePillars(At(2000, 11, 3, 12, 0), {.longitude = 120});
    EXPECT_EQ(november.clock.hour, 12);
    EXPECT_NEAR(november.clock.minute, 16, 1);
    // Back across midnight the day changes: 00:10 in Beijing (116.4° E) on January 1 is 23:52 of
    // December 31 by the Sun, a 晚子时 whose day by the same-day school is 丁巳.
    FourPillars midnight = ComputePillars(At(2000, 1, 1, 0, 10), {.longitude = 116.4, .lateZi = LateZi::SameDay});
    EXPECT_EQ(midnight.clock.day, 31);
    EXPECT_EQ(midnight.clock.hour, 23);
    EXPECT_EQ(Pillars(midnight), "己卯 丙子 丁巳 壬子");
}

struct ElementCase {
    const char* pillars; // four stem-branch pairs, GBK
    const char* elements;
    int counts[5]; // 金木水火土
    const char* missing;
};

Pillar PillarOf(std::string_view gbk)
{
    Pillar p;
    for (int s = 0; s < 10; ++s)
        if (StemName(s) == gbk.substr(0, 2))
            p.stem = s;
    for (int b = 0; b < 12; ++b)
        if (BranchName(b) == gbk.substr(2, 2))
            p.branch = b;
    return p;
}

TEST(ChartElementsTest, ElementsCountsAndWhatIsMissing)
{
    const ElementCase cases[] = {
        {"己卯丙子戊午壬子", "土木火水土火水水", {0, 1, 3, 2, 2}, "五行缺金"},
        {"甲寅丙午戊辰庚申", "木木火火土土金金", {2, 2, 0, 2, 2}, "五行缺水"},
        {"甲寅乙卯丙午丁巳", "木木木木火火火火", {0, 4, 0, 4, 0}, "五行缺金水土"},
        {"庚子壬戌甲午丁丑", "金水水土木火火土", {1, 1, 2, 2, 2}, ""},
        {"辛酉癸亥己未戊戌", "金金水水土土土土", {2, 0, 2, 0, 4}, "五行缺木火"},
    };
    for (const ElementCase& c : cases) {
        std::string_view text = c.pillars;
        FourPillars p;
        p.year = PillarOf(text.substr(0, 4));
        p.month = PillarOf(text.substr(4, 4));
        p.day = PillarOf(text.substr(8, 4));
        p.hour = PillarOf(text.substr(12, 4));
        ASSERT_EQ(PillarName(p.year) + PillarName(p.month) + PillarName(p.day) + PillarName(p.hour), text);
        ChartElements e = ElementsOf(p);
        std::string elements;
        for (Element element : e.elements)
            elements += ElementName(element);
        EXPECT_EQ(elements, c.elements) << c.pillars;
        for (int i = 0; i < kElementCount; ++i)
            EXPECT_EQ(e.counts[i], c.counts[i]) << c.pillars << " " << ElementName(static_cast<Element>(i));
        EXPECT_EQ(MissingText(e.missing), c.missing) << c.pillars;
    }
}

TEST(CalendarNamesTest, ZodiacAndJie)
{
    // 2000 before 立春 is a 卯 year, a 兔; after it a 辰 year, a 龙.
    EXPECT_EQ(ZodiacName(ComputePillars(At(2000, 2, 4, 20, 38), {}).year.branch), "兔");
    EXPECT_EQ(ZodiacName(ComputePillars(At(2000, 2, 4, 20, 43), {}).year.branch), "龙");
    EXPECT_EQ(ZodiacName(0), "鼠");
    EXPECT_EQ(ZodiacName(11), "猪");
    EXPECT_EQ(JieName(0), "小寒");
    EXPECT_EQ(JieName(kSpringBegins), "立春");
    EXPECT_EQ(JieName(11), "大雪");
}

TEST(CivilTimeTest, DayNumbersAndTheirInverse)
{
    EXPECT_EQ(JulianDayNumber(2000, 1, 1), 2451545);
    EXPECT_EQ(JulianDayNumber(1900, 1, 1), 2415021);
    EXPECT_EQ(JulianDayNumber(1858, 11, 17), 2400001);                        // modified Julian day 0
    EXPECT_EQ(JulianDayNumber(2100, 3, 1) - JulianDayNumber(2100, 2, 28), 1); // 2100 is no leap year
    EXPECT_EQ(JulianDayNumber(2000, 3, 1) - JulianDayNumber(2000, 2, 28), 2); // 2000 is one
    for (std::int64_t day = JulianDayNumber(1899, 12, 1); day <= JulianDayNumber(2101, 1, 31); day += 7) {
        CivilTime t = CivilTimeAt(day * 86400 + 3723);
        ASSERT_EQ(JulianDayNumber(t.year, t.month, t.day), day);
        ASSERT_EQ(t.hour * 3600 + t.minute * 60 + t.second, 3723);
    }
    EXPECT_DOUBLE_EQ(JulianDate(At(2000, 1, 1, 12, 0)), 2451545.0);
}

TEST(AstronomyTest, AgreesWithPublishedValues)
{
    // Meeus, Astronomical Algorithms, examples 25.b and 28.b, 1992-10-13 0h TD: the apparent
    // longitude 199°54'21.818", the nutation +15.908", the equation of time 13m42.6s.
    EXPECT_NEAR(ApparentSolarLongitude(2448908.5), 199 + 54 / 60.0 + 21.818 / 3600, 0.5 / 3600);
    EXPECT_NEAR(NutationInLongitude(2448908.5) * 3600, 15.908, 0.01);
    EXPECT_NEAR(EquationOfTimeMinutes(2448908.5), 13 + 42.6 / 60, 0.05);
    // ΔT: about -2.7 s in 1900 by the fit; the published values at 1 January since 1973 (69.18 s
    // in 2024, not the 73.9 s the polynomials foretold), and between them within a few hundredths
    // of the monthly ones (1 July 2024: 69.1879 s); level after the last observation, no jump
    // between the pieces.
    EXPECT_NEAR(DeltaTSeconds(1900), -2.7, 0.5);
    const struct {
        int year;
        double seconds;
    } published[] = {{1973, 43.4724}, {1990, 56.8553}, {2000, 63.8285}, {2021, 69.3594},
                     {2024, 69.1752}, {2025, 69.1377}, {2026, 69.1099}};
    for (const auto& p : published)
        EXPECT_NEAR(DeltaTSeconds(p.year), p.seconds, 1e-4) << p.year;
    EXPECT_NEAR(DeltaTSeconds(2024.5), 69.1879, 0.05);
    EXPECT_NEAR(DeltaTSeconds(2030), 69.11, 1.0);
    for (double year : {1920.0, 1941.0, 1961.0, 1973.0, 2026.0, 2100.0})
        EXPECT_NEAR(DeltaTSeconds(year - 1e-9), DeltaTSeconds(year), 1.0) << year;
    // 立春 2000: 2000-02-04 20:40:24 Beijing time in the tables.
    double lichun = JieMoment(2000, kSpringBegins) + 8 / 24.0;
    EXPECT_NEAR((lichun - JulianDate(At(2000, 2, 4, 20, 40))) * 86400, 24, 30);
    EXPECT_NEAR(ApparentSolarLongitude(DynamicalTime(JieMoment(2000, kSpringBegins))), 315, 1e-6);
}

} // namespace
} // namespace vuvu
