#pragma once
// naming-cli bazi DATE TIME [OPTION...]: the four pillars of a birth time, their elements, the
// count of each and the missing ones, as one TSV row under a header or one JSON object.
#include <iosfwd>
#include <string>
#include <vector>

namespace vuvu {

// The exit status: 0; 1 when the output could not be written; 2 for a bad date, time or option.
// `args` follow the word bazi; `gbk` is naming-cli's own --gbk.
int RunBazi(const std::vector<std::string>& args, bool gbk, std::ostream& out, std::ostream& err);

// The lines of naming-cli --help on bazi, UTF-8.
std::string BaziUsage();

} // namespace vuvu
