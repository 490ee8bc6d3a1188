#pragma once
// naming-cli's run over a session: the actions in order, and the exit status.
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "CliSession.h"

namespace vuvu {

// The longest line of standard input that is read as an action, 16 MB: far more than any text
// typed into the form, and a bound on what a line can cost.
constexpr std::size_t kLongestAction = std::size_t(1) << 24;

// Runs `actions`, or, when there are none, one per line from `in`. Returns the exit status:
// 0 when all ran; 2 at the first bad action (those before it ran); 1 when the output could not
// be written, said on `err`; 2 for a line longer than kLongestAction, refused unheld. Every
// action's output is flushed before the next one runs.
int RunCliActions(CliSession& session, const std::vector<std::string>& actions, std::istream& in, std::ostream& out,
                  std::ostream& err);

// Flushes `out`; when that or an earlier write failed, says so in one line on `err` and gives 1,
// else `status`.
int FlushOutput(std::ostream& out, std::ostream& err, int status);

} // namespace vuvu
