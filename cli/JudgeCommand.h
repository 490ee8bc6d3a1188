#pragma once
// naming-cli judge [OPTION...] [--] NAME... | judge -: one row per name, from the arguments or
// one name a line from standard input. Options come before the names only, and -- ends them: a
// list of names handed over as arguments may hold anything. A line of standard input is always
// a name. A name that cannot be judged gets one line on `err` naming where it stood and why; the
// others are judged all the same.
#include <iosfwd>
#include <string>
#include <vector>

#include "CharacterIndex.h"

namespace vuvu {

// The exit status: 0, 1 when some name could not be judged or the rows not written, 2 for bad
// arguments.
// `args` follow the word judge; `gbk` is naming-cli's own --gbk.
int RunJudge(const std::vector<std::string>& args, bool gbk, std::istream& in, std::ostream& out, std::ostream& err,
             const CharacterIndex& index = CharacterIndex::BuiltIn());

// Whether --help or -h stands among the options, before the names and before --.
bool JudgeAsksForHelp(const std::vector<std::string>& args);

} // namespace vuvu
