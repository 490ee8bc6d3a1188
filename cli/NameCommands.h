#pragma once
// naming-cli's commands on whole names, judge and names, and bazi, the birth chart, beside its
// actions on the form.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vuvu {

// Runs `args` when they begin with judge, names or bazi and returns the exit status; nullopt
// otherwise. `gbk` is naming-cli's own --gbk.
std::optional<int> RunNameCommand(const std::vector<std::string>& args, bool gbk, std::istream& in, std::ostream& out,
                                  std::ostream& err);

// The lines of naming-cli --help on judge and names, UTF-8.
std::string NameCommandsUsage();

} // namespace vuvu
