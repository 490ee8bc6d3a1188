#pragma once
// The four pillars (年柱 月柱 日柱 时柱) of a birth time: each a heavenly stem and an earthly branch.
#include <optional>

#include "CivilTime.h"

namespace vuvu {

// Stems 0..9 are 甲..癸, branches 0..11 子..亥.
struct Pillar {
    int stem = 0, branch = 0;
    bool operator==(const Pillar&) const = default;
};

// 晚子时, 23:00 to 24:00: the first hour of the next day (its day pillar is the next day's), or
// the last of its own day (the day pillar stays). Its hour pillar is the next day's 子时 in both.
enum class LateZi { NextDay, SameDay };

struct ChartOptions {
    int offsetMinutes = 8 * 60;                     // the clock's zone, UTC+8 (Beijing time) unless told
    std::optional<double> longitude = std::nullopt; // degrees east: the day and hour by true solar time there
    LateZi lateZi = LateZi::NextDay;
};

struct FourPillars {
    Pillar year, month, day, hour;
    // The clock the day and hour pillars were read from: the given one, or the true solar time.
    CivilTime clock;
};

// The pillar of the hour `branch` (子 0 .. 亥 11) of a day whose stem is `dayStem`: 五鼠遁, 甲己还加甲,
// the 子时 of a 甲 or 己 day is 甲子.
Pillar HourPillar(int dayStem, int branch);

// `birth` must be a valid clock time (see BirthTime.h).
FourPillars ComputePillars(const CivilTime& birth, const ChartOptions& options);

} // namespace vuvu
