// Arbitrary sequences of naming-cli actions, one a line (LF, CR LF or CR), through its session:
// type, clear, double, query, help, show, result and anything else. After every action the
// field states must hold, and each query's text must be the one its form always gives.
// ActionsFuzzer.dict holds the words of the actions, so that long sequences and texts are met.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <streambuf>
#include <string>

#include "ActionLines.h"
#include "CliSession.h"
#include "FormInvariants.h"
#include "LastQuery.h"

namespace {

// The input read in place, as the stream naming-cli reads its actions from.
class InputBytes : public std::streambuf {
public:
    InputBytes(const std::uint8_t* data, std::size_t size)
    {
        char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
        setg(begin, begin, begin + size);
    }
};

} // namespace

using namespace vuvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept from one input to the next, so that an action costs the harness no allocation.
    static std::string action;
    static vuvu::LastQuery lastQuery;
    lastQuery.Forget();
    // GBK output: what show and result print is dropped, so it is not converted either.
    CliSession session(CliSession::Output::Gbk);
    InputBytes bytes(data, size);
    std::istream in(&bytes);
    std::ostream discarded(nullptr);
    while (ReadActionLine(in, action)) {
        std::string fault;
        if (action == "query") {
            if (lastQuery.OnlyRepeats(session.Dialog().Form()))
                continue;
            std::uint64_t key = QueryInputKey(session.Dialog().Form());
            session.Run(action, discarded, discarded);
            bool compared = false;
            fault = CheckQueryResult(key, session.Dialog(), &compared);
            lastQuery.Remember(session.Dialog().Form(), compared);
        } else {
            session.Run(action, discarded, discarded);
            fault = CheckFormInvariants(session.Dialog());
        }
        if (!fault.empty()) {
            std::fprintf(stderr, "invariant broken after '%s': %s\n", action.substr(0, 80).c_str(), fault.c_str());
            std::abort();
        }
    }
    return 0;
}
