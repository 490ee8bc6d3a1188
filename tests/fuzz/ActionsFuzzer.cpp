// Arbitrary sequences of naming-cli actions, one a line (LF, CR LF or CR), through its session:
// type, clear, double, query, help, show, result and anything else. After every action the
// field states must hold, and each query's text must be the one its form always gives.
// ActionsFuzzer.dict holds the words of the actions, so that long sequences and texts are met.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ActionLines.h"
#include "CliSession.h"
#include "FormInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // GBK output: what show and result print is dropped, so it is not converted either.
    CliSession session(CliSession::Output::Gbk);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostream discarded(nullptr);
    std::string action;
    while (ReadActionLine(in, action)) {
        std::uint64_t key = QueryInputKey(session.Dialog().Form());
        session.Run(action, discarded, discarded);
        std::string fault = action == "query" ? CheckQueryResult(key, session.Dialog())
                                              : CheckFormInvariants(session.Dialog());
        if (!fault.empty()) {
            std::fprintf(stderr, "invariant broken after '%s': %s\n", action.substr(0, 80).c_str(), fault.c_str());
            std::abort();
        }
    }
    return 0;
}
