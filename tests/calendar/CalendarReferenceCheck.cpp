// Compares the calendar with the reference's answers (reference.js, on standard input): every
// 节 within two minutes, each chart's four pillars, by both schools of 晚子时, and the chart in
// full (hidden stems, ten gods, 纳音). Year and month pillars, and what follows from them, are
// not compared within two minutes of a 节, where two right answers may differ.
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
#include "HiddenStems.h"
#include "Nayin.h"
#include "SolarTerms.h"
#include "TenGods.h"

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

// The chart in full as the reference writes it, pillar by pillar between commas: the hidden
// stems, the stems' ten gods, the hidden stems' ten gods and the 纳音, each a field.
std::string FullChart(const FourPillars& p)
{
    std::string fields[4];
    const Pillar* pillars[] = {&p.year, &p.month, &p.day, &p.hour};
    for (int i = 0; i < 4; ++i) {
        const Pillar& x = *pillars[i];
        const char* comma = i ? "," : "";
        HiddenStems hidden = HiddenStemsOf(x.branch);
        fields[0] += comma;
        fields[2] += comma;
        for (int k = 0; k < hidden.count; ++k) {
            fields[0] += StemName(hidden.stems[k]);
            fields[2] += std::string(k ? "/" : "") + std::string(TenGodName(TenGodOf(p.day.stem, hidden.stems[k])));
        }
        fields[1] +=
            std::string(comma) + std::string(i == 2 ? DayMasterWord() : TenGodName(TenGodOf(p.day.stem, x.stem)));
        fields[3] += std::string(comma) + std::string(NayinName(NayinOf(x)));
    }
    return GbkToUtf8(fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3]);
}

// The fields of a chart in full with the year's and month's part of each left out.
std::string DayAndHourOnly(const std::string& full)
{
    std::istringstream fields(full);
    std::string field, kept;
    while (fields >> field) {
        std::size_t second = field.find(',', field.find(',') + 1);
        kept += (kept.empty() ? "" : " ") + field.substr(second + 1);
    }
    return kept;
}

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
        std::string year, month, daySame, dayNext, hour, hidden, gods, hiddenGods, nayin;
        fields >> date >> time >> year >> month >> daySame >> dayNext >> hour >> hidden >> gods >> hiddenGods >> nayin;
        auto birth = Read(date, time);
        if (kind != "chart" || !birth || nayin.empty()) {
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
        std::string oursInFull = FullChart(next),
                    referenceInFull = hidden + " " + gods + " " + hiddenGods + " " + nayin;
        if (onJie) {
            oursInFull = DayAndHourOnly(oursInFull);
            referenceInFull = DayAndHourOnly(referenceInFull);
        }
        if (oursInFull != referenceInFull)
            fail(line, "ours in full are " + oursInFull);
    }
    if (failures > 0 || charts == 0 || terms == 0) {
        std::cout << "calendar reference: " << failures << " disagreements in " << charts << " charts and " << terms
                  << " 节\n";
        return 1;
    }
    std::cout << "calendar reference: " << terms << " 节 within " << largest << " s (at most " << kTolerance << "); "
              << charts << " charts agree, " << lateZi << " of them in 晚子时 by both schools, " << nearJie
              << " within two minutes of a 节 by day and hour only; their hidden stems, ten gods and 纳音 agree\n";
    return 0;
}
