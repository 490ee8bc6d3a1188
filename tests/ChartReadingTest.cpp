// The day master's strength and the elements the two methods favour, on charts worked out by
// hand (each part written out beside its case), and a date read at its twelve 时辰.
#include <gtest/gtest.h>

#include <string>

#include "CalendarNames.h"
#include "ChartReading.h"
#include "FourPillars.h"
#include "TenGods.h"
#include "TwelveHours.h"

namespace vuvu {
namespace {

CivilTime At(int year, int month, int day, int hour = 12, int minute = 0)
{
    return {.year = year, .month = month, .day = day, .hour = hour, .minute = minute};
}

std::string Pillars(const FourPillars& p)
{
    return PillarName(p.year) + " " + PillarName(p.month) + " " + PillarName(p.day) + " " + PillarName(p.hour);
}

TEST(ChartReading, StrengthAndBothMethodsOnChartsWorkedByHand)
{
    struct Case {
        CivilTime birth;
        const char* pillars;
        Season season;
        int ling, di, shi, score;
        StrengthVerdict verdict;
        const char *fuyi, *buque;
    };
    using enum Season;
    using enum StrengthVerdict;
    const Case cases[] = {
        // 戊土 in 卯: 木克土, 死. 地: 辰 戊6 + 寅 丙3 戊1 + 辰 戊6 = 16 (卯 乙 none). 势: 丁 丙 火 20.
        // 36 of 90 is 40. Weak: 火 (印) 土 (比劫); 金水 are missing.
        {At(2024, 3, 15, 8, 30), "甲辰 丁卯 戊寅 丙辰", Dead, 0, 16, 20, 40, Weak, "火土", "金水"},
        // 戊土 in 子: 土克水, 囚. 地: 午 丁7 己3 = 10. 势: 己 土, 丙 火 = 20. 30 of 90 is 33.
        {At(2000, 1, 1, 0, 0), "己卯 丙子 戊午 壬子", Confined, 0, 10, 20, 33, Weak, "火土", "金"},
        // 庚金 in 巳: 火克金, 死. 地: 午 己3 + 巳 庚3 戊1 + 辰 戊6 + 辰 戊6 = 19. 势: 庚 辛 庚 30.
        // 49 of 90 is 54: 中和, 扶抑 favours none.
        {At(1990, 5, 15, 7, 0), "庚午 辛巳 庚辰 庚辰", Dead, 0, 19, 30, 54, Balanced, "", "木水"},
        // 甲木 in 卯, 旺: 20. 地: 辰 乙3 癸1 + 卯 乙10 + 子 癸10 = 24 (戌 none). 势: 甲 甲 20.
        // 64 of 90 is 71. Strong: 金 (官杀) 火 (食伤) 土 (财).
        {At(2024, 3, 11, 0, 30), "甲辰 丁卯 甲戌 甲子", Prosperous, 20, 24, 20, 71, Strong, "金火土", "金"},
        // The same day at 04:00: 寅 甲6 instead of 子 癸10, 丙 instead of 甲: 20 + 20 + 10, 50 of
        // 90 is 56, just strong.
        {At(2024, 3, 11, 4, 0), "甲辰 丁卯 甲戌 丙寅", Prosperous, 20, 20, 10, 56, Strong, "金火土", "金水"},
        // 丙火 in 卯: 木生火, 相, 20. 地: 辰 乙3 + 卯 乙10 + 午 丁7 = 20. 势: 甲 丁 甲 30. 70 of 90 is 78.
        {At(2024, 3, 13, 12, 0), "甲辰 丁卯 丙子 甲午", Supported, 20, 20, 30, 78, Strong, "金水土", "金"},
        // 壬水 in 卯: 水生木, 休. 地: 辰 癸1 + 巳 庚3 = 4. 势: none. 4 of 90 is 4.
        {At(2024, 3, 19, 10, 0), "甲辰 丁卯 壬午 乙巳", Resting, 0, 4, 0, 4, Weak, "金水", "金"},
    };
    for (const Case& c : cases) {
        ChartReading r = ReadChart(ComputePillars(c.birth, {}));
        const DayMasterStrength& s = r.strength;
        EXPECT_EQ(Pillars(r.pillars), c.pillars);
        EXPECT_EQ(s.season, c.season) << c.pillars;
        EXPECT_EQ(s.ling, c.ling) << c.pillars;
        EXPECT_EQ(s.di, c.di) << c.pillars;
        EXPECT_EQ(s.shi, c.shi) << c.pillars;
        EXPECT_EQ(s.score, c.score) << c.pillars;
        EXPECT_EQ(s.verdict, c.verdict) << c.pillars;
        EXPECT_EQ(ElementsText(r.fuyi), c.fuyi) << c.pillars;
        EXPECT_EQ(ElementsText(r.buque), c.buque) << c.pillars;
    }
}

TEST(ChartReading, TenGodsOfAYangAndAYinDayMaster)
{
    // Every stem against 甲 and against 乙.
    const char* against[] = {"比肩劫财食神伤官偏财正财七杀正官偏印正印", "劫财比肩伤官食神正财偏财正官七杀正印偏印"};
    for (int day = 0; day < 2; ++day) {
        std::string gods;
        for (int stem = 0; stem < 10; ++stem)
            gods += TenGodName(TenGodOf(day, stem));
        EXPECT_EQ(gods, against[day]) << StemName(day);
    }
}

TEST(ChartReading, ADateAloneAtItsTwelveHours)
{
    // 2024-03-15, 甲辰 丁卯 戊寅: weak at every hour (the strongest, 午 戊午, is 20 + 20 of 90,
    // 44), so 扶抑's 火土 holds for all; what is missing depends on the hour (壬子 gives 水, 庚申 金).
    TwelveHours t = ReadTwelveHours(ComputePillars(At(2024, 3, 15), {}));
    const int fuyi = static_cast<int>(FavourMethod::Fuyi), buque = static_cast<int>(FavourMethod::Buque);
    std::string hours;
    for (const ChartReading& r : t.hours)
        hours += PillarName(r.pillars.hour);
    EXPECT_EQ(hours, "壬子癸丑甲寅乙卯丙辰丁巳戊午己未庚申辛酉壬戌癸亥");
    EXPECT_EQ(t.hours[6].strength.score, 44);
    EXPECT_EQ(ElementsText(t.always[fuyi]), "火土");
    EXPECT_EQ(ElementsText(t.sometimes[fuyi]), "");
    EXPECT_EQ(ElementsText(t.always[buque]), "");
    EXPECT_EQ(ElementsText(t.sometimes[buque]), "金水");

    // 2024-03-11, 甲辰 丁卯 甲戌: strong at 子 (71) and 申 (63), 中和 at 午 and 巳 (20 + 14 + 10,
    // 49), never weak: 扶抑 favours nothing at every hour, 金火土 at some.
    TwelveHours d = ReadTwelveHours(ComputePillars(At(2024, 3, 11), {}));
    EXPECT_EQ(d.hours[0].strength.score, 71);
    EXPECT_EQ(d.hours[8].strength.score, 63);
    EXPECT_EQ(d.hours[6].strength.verdict, StrengthVerdict::Balanced);
    EXPECT_EQ(d.hours[5].strength.score, 49);
    EXPECT_EQ(ElementsText(d.always[fuyi]), "");
    EXPECT_EQ(ElementsText(d.sometimes[fuyi]), "金火土");
}

} // namespace
} // namespace vuvu
