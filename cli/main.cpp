// naming-cli: the naming tool without its window, for scripts and batch checks.
//   naming-cli [--gbk] [ACTION...]      actions from the arguments, or one per line on stdin
//   naming-cli --help | --version
#include <iostream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "CliSession.h"
#include "GbkText.h"
#include "NameCommands.h"
#include "ShownText.h"

using namespace vuvu;

namespace {

const char kUsage[] =
    "usage: naming-cli [--gbk] [ACTION...]\n"
    "       naming-cli --help | --version\n"
    "Runs the actions in order, from the arguments or, without any, one per line from standard input:\n"
    "  type FIELD TEXT   FIELD's text becomes TEXT (UTF-8) and its change handler runs\n"
    "  clear FIELD       the same with the empty text\n"
    "  double on|off     the 复名 box gets that state and its click handler runs\n"
    "  query             presses 查询\n"
    "  help              presses 帮助\n"
    "  show              prints the form, one key<TAB>value line each (\\\\, \\r, \\n, \\t, \\0 escaped)\n"
    "  result            prints the result text exactly\n"
    "FIELD is surname, given1 or given2. Output is UTF-8; --gbk prints the GBK bytes unchanged.\n"
    "A line ends at LF, CR LF or CR; a byte-order mark is skipped at the very start of the input only.\n"
    "Messages, show and result print control characters escaped (ESC as \\x1b, U+202E as \\u202e).\n";

int Run(std::vector<std::string> args)
{
    vuvu::CliSession::Output output = vuvu::CliSession::Output::Utf8;
    // Options come before the first action; an action never starts with '-'.
    while (!args.empty() && args.front().starts_with('-')) {
        const std::string option = args.front();
        args.erase(args.begin());
        if (option == "--help" || option == "-h") {
            std::cout << kUsage << vuvu::NameCommandsUsage();
            return FlushOutput(std::cout, std::cerr, 0);
        }
        if (option == "--version") {
            std::cout << "naming-cli " VUVU_VERSION "\n";
            return FlushOutput(std::cout, std::cerr, 0);
        }
        if (option != "--gbk") {
            std::cerr << "naming-cli: unknown option " << Quoted(option) << "\n" << kUsage;
            return 2;
        }
        output = vuvu::CliSession::Output::Gbk;
    }
    // Without its converters the tool can neither read a typed character nor show one.
    if (std::string missing = MissingConverter(); !missing.empty()) {
        std::cerr << "naming-cli: " << MissingConverterMessage(missing) << "\n";
        return 1;
    }
    if (auto status =
            vuvu::RunNameCommand(args, output == vuvu::CliSession::Output::Gbk, std::cin, std::cout, std::cerr))
        return *status;
    vuvu::CliSession session(output);
    return RunCliActions(session, args, std::cin, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // Standard error is written in blocks like the output, not a write for each piece of a
    // message: a file of ten thousand refused names costs a few writes, not eighty thousand.
    // The reader flushes both before it waits for input, so one who types sees each answer.
    std::cerr.unsetf(std::ios::unitbuf);
    int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    std::cerr.flush();
    return status;
}
