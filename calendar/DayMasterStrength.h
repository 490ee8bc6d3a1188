#pragma once
// How strong the day master (日主, the day's stem) is by the 扶抑 method: the share of the
// chart's weight on its side, counted in three parts.
//   得令  the month branch: 20 points when its element is the day master's (旺) or feeds it
//         (相), none when the day master feeds it (休), checks it (囚) or is checked by it (死)
//   得地  the hidden stems of the four branches: each branch weighs 10, its 本气 10 alone, or
//         7 and 中气 3, or 6, 3 and 余气 1; a hidden stem of the day master's element or of the
//         one that feeds it counts its weight
//   得势  the year, month and hour stems, 10 each, when of those elements
// The score is the three over their 90 points, in hundredths (rounded): above 55 身强, below
// 45 身弱, from 45 to 55 中和.
#include "ChartElements.h"
#include "FourPillars.h"

namespace vuvu {

// The day master's state in the month: 旺 相 休 囚 死.
enum class Season { Prosperous, Supported, Resting, Confined, Dead };
enum class StrengthVerdict { Strong, Weak, Balanced }; // 身强 身弱 中和

constexpr int kLingPoints = 20, kDiPoints = 40, kShiPoints = 30;
constexpr int kStrongAbove = 55, kWeakBelow = 45;

struct DayMasterStrength {
    Element element{}; // the day master's
    Season season{};   // in the month branch's element
    int ling = 0;      // 得令, of kLingPoints
    int di = 0;        // 得地, of kDiPoints
    int shi = 0;       // 得势, of kShiPoints
    int score = 0;     // 0..100
    StrengthVerdict verdict{};
};

// The weight of the i-th hidden stem of a branch of `count` (10; 7, 3; 6, 3, 1).
int HiddenStemWeight(int count, int i);
Season SeasonOf(Element dayMaster, Element month);
// All four pillars are counted.
DayMasterStrength StrengthOf(const FourPillars& pillars);

} // namespace vuvu
