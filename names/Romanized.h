#pragma once
// A name as the three systems of romanisation write it, surname first, in capitals:
// 汉语拼音 as mainland passports write it (ü as YU), 香港 as Hong Kong's government spells a
// Cantonese name (from Jyutping, with the surnames whose spelling is customary) and 威妥玛
// (Wade–Giles, as Taiwan's passports write it, without apostrophes or umlauts).
#include <cstddef>
#include <string>
#include <string_view>

namespace vuvu {

enum class RomanSystem : std::size_t { Pinyin, HongKong, WadeGiles };
constexpr std::size_t kRomanSystems = 3;

// One syllable: `reading` with its tone mark (GBK, "lǚ") for 汉语拼音 and 威妥玛, `jyutping`
// with its tone number ("leoi5") for 香港. Empty when the system has nothing to spell it from.
std::string PassportPinyin(std::string_view reading);
std::string WadeGiles(std::string_view reading);
std::string HongKongSpelling(std::string_view jyutping);

// How Hong Kong customarily spells the surname (GBK, one or two characters, simplified or
// traditional), where that is not what the rules give: 李 LEE, 周 CHOW; else nullptr.
const char* CustomaryHongKongSurname(std::string_view surname);

// What a system writes between the syllables: inside a compound surname, after the surname,
// between the given characters.
enum class RomanJoint { InSurname, AfterSurname, InGiven };
std::string_view RomanJoin(RomanSystem system, RomanJoint joint);

} // namespace vuvu
