#include "CliRun.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "InputLines.h"
#include "ShownText.h"

namespace vuvu {

int FlushOutput(std::ostream& out, std::ostream& err, int status)
{
    // errno still tells why a write failed: each action starts with it cleared.
    if (out) {
        errno = 0;
        out.flush();
    }
    if (out)
        return status;
    int error = errno;
    err << "naming-cli: cannot write the output" << (error ? std::string(": ") + std::strerror(error) : "") << "\n";
    return 1;
}

int RunCliActions(CliSession& session, const std::vector<std::string>& actions, std::istream& in, std::ostream& out,
                  std::ostream& err)
{
    auto run = [&](const std::string& action) {
        errno = 0;
        bool ok = session.Run(action, out, err);
        return FlushOutput(out, err, ok ? 0 : 2);
    };
    if (!actions.empty()) {
        for (const std::string& action : actions)
            if (int status = run(action); status != 0)
                return status;
        return 0;
    }
    // Each action's output is flushed as it ends, so the reader need not flush before waiting.
    InputLines lines(in, kLongestAction);
    InputLine line;
    while (lines.Next(line)) {
        if (line.Cut()) {
            err << "naming-cli: an action may be at most " << kLongestAction
                << " bytes: " << QuotedStart(line.text, line.length, kQuotedCharacters) << "\n";
            return FlushOutput(out, err, 2);
        }
        if (int status = run(line.text); status != 0)
            return status;
    }
    return 0;
}

} // namespace vuvu
