#pragma once
// The ten gods (十神): what a stem is to the day master, by their elements and whether they are
// of one polarity (甲丙戊庚壬 yang, 乙丁己辛癸 yin).
namespace vuvu {

// In pairs, the one of the day master's polarity first.
enum class TenGod {
    Companion,      // 比肩: its element, its polarity
    RobWealth,      // 劫财: its element, the other
    EatingGod,      // 食神: the element it feeds
    HurtingOfficer, // 伤官
    IndirectWealth, // 偏财: the element it checks
    DirectWealth,   // 正财
    SevenKillings,  // 七杀: the element that checks it
    DirectOfficer,  // 正官
    IndirectSeal,   // 偏印: the element that feeds it
    DirectSeal      // 正印
};

// What `stem` is to the day master `dayStem` (both 0..9); the day stem to itself is 比肩.
TenGod TenGodOf(int dayStem, int stem);

} // namespace vuvu
