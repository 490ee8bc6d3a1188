// Arbitrary sequences of naming-cli actions, one a line (LF, CR LF or CR), through its session:
// type, clear, double, query, help, show, result and anything else. After every action the
// field states must hold, and each query's text must be the one its form always gives; a refused
// action's message is one line and show's are key<TAB>value, with nothing a terminal acts on.
// ActionsFuzzer.dict holds the words of the actions, so that long sequences and texts are met.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "CliSession.h"
#include "FormInvariants.h"
#include "InputLines.h"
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

// A message or a line of show's output that a terminal would act on: a raw C0 control or DEL
// (show's lines end at their LF, which is not passed here). What show prints is GBK here, whose
// trail bytes are all above 0x3F, so a byte below 0x20 is one wherever it stands.
bool ActsOnTerminal(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// A message of a refused action: one line of text ending in its LF, nothing a terminal acts on.
std::string CheckMessage(const std::string& message)
{
    if (message.empty() || message.back() != '\n')
        return "a refused action's message does not end its line";
    if (ActsOnTerminal(std::string_view(message).substr(0, message.size() - 1)))
        return "a message holds a control character: " + message.substr(0, 200);
    return {};
}

// show's output: the eleven key<TAB>value lines, each value escaped, so one TAB a line.
std::string CheckShown(const std::string& shown)
{
    std::size_t lines = 0;
    for (std::size_t at = 0; at < shown.size(); ++lines) {
        std::size_t end = shown.find('\n', at);
        if (end == std::string::npos)
            return "show's last line has no end";
        std::string_view line(shown.data() + at, end - at);
        std::size_t tab = line.find('\t');
        if (tab == line.npos || line.find('\t', tab + 1) != line.npos)
            return "a line of show has not one TAB: " + std::string(line.substr(0, 200));
        if (ActsOnTerminal(line.substr(tab + 1)))
            return "a value of show holds a control character: " + std::string(line.substr(0, 200));
        at = end + 1;
    }
    return lines == 11 ? "" : "show printed " + std::to_string(lines) + " lines";
}

} // namespace

using namespace vuvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static vuvu::LastQuery lastQuery;
    static std::ostringstream shown, message;
    lastQuery.Forget();
    // GBK output: what result prints is dropped, so it is not converted either.
    CliSession session(CliSession::Output::Gbk);
    InputBytes bytes(data, size);
    std::istream in(&bytes);
    std::ostream discarded(nullptr);
    InputLines lines(in);
    for (InputLine line; lines.Next(line);) {
        const std::string& action = line.text;
        std::string fault;
        message.str({});
        if (action == "query") {
            if (lastQuery.OnlyRepeats(session.Dialog().Form()))
                continue;
            std::uint64_t key = QueryInputKey(session.Dialog().Form());
            session.Run(action, discarded, message);
            bool compared = false;
            fault = CheckQueryResult(key, session.Dialog(), &compared);
            lastQuery.Remember(session.Dialog().Form(), compared);
        } else if (action == "show") {
            shown.str({});
            session.Run(action, shown, message);
            fault = CheckShown(shown.str());
        } else {
            bool ran = session.Run(action, discarded, message);
            fault = CheckFormInvariants(session.Dialog());
            if (fault.empty() && !ran)
                fault = CheckMessage(message.str());
        }
        if (!fault.empty()) {
            std::fprintf(stderr, "invariant broken after '%s': %s\n", action.substr(0, 80).c_str(), fault.c_str());
            std::abort();
        }
    }
    return 0;
}
