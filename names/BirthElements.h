#pragma once
// The elements a name should carry for a birth time: those its chart lacks, all five when it
// lacks none (Beijing time, the default school of 晚子时).
#include <optional>
#include <string>

namespace vuvu {

// `birth` is "YYYY-MM-DD HH:MM[:SS]" (or with a T between). The elements as UTF-8 text of
// 金木水火土, or nullopt with the reason in `error`.
std::optional<std::string> BirthElements(const std::string& birth, std::string& error);

} // namespace vuvu
