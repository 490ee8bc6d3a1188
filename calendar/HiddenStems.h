#pragma once
// The stems hidden in an earthly branch (藏干): its 本气 first, then its 中气 and 余气 where it has
// them, in the order of the common table.
#include <array>

namespace vuvu {

struct HiddenStems {
    std::array<int, 3> stems{}; // 0..9, 甲..癸, 本气 中气 余气; the first `count` are used
    int count = 0;
};

// 子癸 丑己癸辛 寅甲丙戊 卯乙 辰戊乙癸 巳丙庚戊 午丁己 未己丁乙 申庚壬戊 酉辛 戌戊辛丁 亥壬甲.
HiddenStems HiddenStemsOf(int branch);

} // namespace vuvu
