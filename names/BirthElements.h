#pragma once
// The elements a name should carry for a birth time, by the method the family follows: 扶抑 (by
// the day master's strength) unless told 补缺 (the elements the chart lacks); all five when the
// method favours none. A date alone is read at each of its twelve 时辰 and only what holds at
// all of them is followed. Beijing time, the default school of 晚子时.
#include <optional>
#include <string>
#include <string_view>

#include "ChartReading.h"

namespace vuvu {

struct BirthFavour {
    std::string elements; // UTF-8, of 金木水火土
    std::string note;     // UTF-8, one line: the chart, what was followed and what the other method gives
};

// 扶抑 or fuyi, 补缺 or buque (UTF-8); nullopt for another word.
std::optional<FavourMethod> FavourMethodNamed(std::string_view word);

// `birth` is "YYYY-MM-DD HH:MM[:SS]" (or with a T between) or the date alone. Nullopt with the
// reason in `error` when it cannot be read, or is a date alone on the day of a 节.
std::optional<BirthFavour> BirthElements(const std::string& birth, FavourMethod method, std::string& error);

} // namespace vuvu
