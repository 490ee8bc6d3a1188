// Compares the calendar with the reference's answers (reference.js, on standard input): every
// 节 within two minutes, and each chart's four pillars, by both schools of 晚子时. Year and month
// pillars are not compared within two minutes of a 节, where two right answers may differ.
// Prints what disagrees and exits 1, or one line of figures and exits 0.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarNames.h"
#include "FourPillars.h"
#include "GbkText.h"
#include "SolarTerms.h"

using namespace vuvu;

namespace {

constexpr double kTolerance = 120; // seconds
constexpr int kBeijing = 8 * 60;
// The years of the 节 that charts from 1900 to 2100 may lie near.
constexpr int kFirstJieYear = 1899, kLastJieYear = 2101;

std::optional<CivilTime> Read(const std::string& date, const std::string& time)
{
    CivilTime t;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &t.year, &t.month, &t.day) != 3 ||
        std::sscanf(time.c_str(), "%d:%d:%d", &t.hour, &t.minute, &t.second) != 3)
        return std::nullopt;
    return t;
}

// Seconds since day number 0 of a Julian date in UT, as a clock of UTC+8 reads it.
double BeijingSeconds(double jdUt) { return jdUt * 86400 + 43200 + kBeijing * 60; }

std::string Name(const Pillar& pillar) { return GbkToUtf8(PillarName(pillar)); }

} // namespace

int main()
{
    // Every 节 from 1899 to 2101, for the distance of a chart's time to the nearest.
    std::vector<double> jie;
    for (int year = kFirstJieYear; year <= kLastJieYear; ++year)
        for (int k = 0; k < kJieCount; ++k)
            jie.push_back(BeijingSeconds(JieMoment(year, k)));

    int failures = 0, charts = 0, terms = 0, nearJie = 0, lateZi = 0;
    double largest = 0;
    auto fail = [&](const std::string& line, const std::string& why) {
        if (++failures <= 20)
            std::cout << "FAIL: " << line << ": " << why << "\n";
    };
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string kind, date, time;
        fields >> kind;
        if (kind == "jie") {
            int year = 0, k = -1;
            fields >> year >> k >> date >> time;
            auto reference = Read(date, time);
            if (!reference || year < kFirstJieYear || year > kLastJieYear || k < 0 || k >= kJieCount) {
                fail(line, "not a line of the reference");
                continue;
            }
            ++terms;
            double ours = BeijingSeconds(JieMoment(year, k));
            double difference = std::fabs(ours - static_cast<double>(SecondsOf(*reference)));
            largest = std::max(largest, difference);
            if (difference > kTolerance)
                fail(line,
                     GbkToUtf8(JieName(k)) + " is " + std::to_string(static_cast<long>(difference)) + " s from ours");
            continue;
        }
        std::string year, month, daySame, dayNext, hour;
        fields >> date >> time >> year >> month >> daySame >> dayNext >> hour;
        auto birth = Read(date, time);
        if (kind != "chart" || !birth || hour.empty()) {
            fail(line, "not a line of the reference");
            continue;
        }
        ++charts;
        FourPillars next = ComputePillars(*birth, {.lateZi = LateZi::NextDay});
        FourPillars same = ComputePillars(*birth, {.lateZi = LateZi::SameDay});
        double at = static_cast<double>(SecondsOf(*birth));
        auto nearest = std::lower_bound(jie.begin(), jie.end(), at);
        bool onJie = (nearest != jie.end() && *nearest - at < kTolerance) ||
                     (nearest != jie.begin() && at - *(nearest - 1) < kTolerance);
        nearJie += onJie;
        lateZi += birth->hour == 23;
        std::string ours = Name(next.year) + " " + Name(next.month) + " " + Name(same.day) + " " + Name(next.day) +
                           " " + Name(next.hour);
        std::string reference = year + " " + month + " " + daySame + " " + dayNext + " " + hour;
        if (onJie) {
            ours = ours.substr(ours.find(' ', ours.find(' ') + 1));
            reference = reference.substr(reference.find(' ', reference.find(' ') + 1));
        }
        if (ours != reference || Name(same.hour) != hour)
            fail(line, "ours are " + ours +
                           (Name(same.hour) != hour ? " (hour " + Name(same.hour) + " by the same day)" : ""));
    }
    if (failures > 0 || charts == 0 || terms == 0) {
        std::cout << "calendar reference: " << failures << " disagreements in " << charts << " charts and " << terms
                  << " 节\n";
        return 1;
    }
    std::cout << "calendar reference: " << terms << " 节 within " << largest << " s (at most " << kTolerance << "); "
              << charts << " charts agree, " << lateZi << " of them in 晚子时 by both schools, " << nearJie
              << " within two minutes of a 节 by day and hour only\n";
    return 0;
}
