// naming-cli: the naming tool without its window, for scripts and batch checks.
//   naming-cli [--gbk] [ACTION...]      actions from the arguments, or one per line on stdin
//   naming-cli --help | --version
#include <iostream>
#include <string>
#include <vector>

#include "CliSession.h"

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
    "  show              prints the form, one key<TAB>value line each\n"
    "  result            prints the result text exactly\n"
    "FIELD is surname, given1 or given2. Output is UTF-8; --gbk prints the GBK bytes unchanged.\n";

} // namespace

int main(int argc, char** argv)
{
    // Unsynced iostreams do their own buffering, which speeds reading standard input one line at a
    // time.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    CliSession::Output output = CliSession::Output::Utf8;
    // Options come before the first action; an action never starts with '-'.
    while (!args.empty() && args.front().starts_with('-')) {
        const std::string option = args.front();
        // Each option is taken off the front, so once the loop ends, args holds only actions:
        // "--gbk query" leaves just "query".
        args.erase(args.begin());
        if (option == "--help" || option == "-h") {
            std::cout << kUsage << std::flush;
            // Exit status 1 when writing the usage failed (for example, standard output closed),
            // because the flush leaves the stream in an error state.
            return std::cout ? 0 : 1;
        }
        if (option == "--version") {
            std::cout << "naming-cli " VUVU_VERSION "\n" << std::flush;
            return std::cout ? 0 : 1;
        }
        // Any other argument that starts with a dash is a usage error, with status 2, the same
        // status as a failed action.
        if (option != "--gbk") {
            std::cerr << "naming-cli: unknown option '" << option << "'\n" << kUsage;
            return 2;
        }
        output = CliSession::Output::Gbk;
    }
    CliSession session(output);
    auto run = [&](const std::string& action) { return session.Run(action, std::cout, std::cerr); };

    // Actions given as arguments replace standard input entirely; the first action that fails ends
    // the run with status 2, and later ones are not run.
    if (!args.empty()) {
        for (const std::string& action : args)
            if (!run(action))
                return 2;
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        // Dropping a trailing CR makes lines from a CRLF file reach Run as they would from an LF
        // one.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!run(line))
            return 2;
    }
    // Reaching the end of input, including an empty standard input, counts as success.
    return 0;
}
