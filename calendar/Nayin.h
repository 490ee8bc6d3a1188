#pragma once
// The 纳音 of a pillar: the sixty pillars in thirty pairs, each pair one sound (海中金 of 甲子 and 乙丑).
#include "FourPillars.h"

namespace vuvu {

// The pillar's place in the sixty, 甲子 0 .. 癸亥 59 (the stem and the branch are of one parity).
int SexagenaryIndex(const Pillar& pillar);
// 0 海中金 .. 29 大海水: the pillar's pair.
int NayinOf(const Pillar& pillar);

} // namespace vuvu
