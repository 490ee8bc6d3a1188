#include "NamesCliBench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchVerdict.h"

extern char** environ;

namespace vuvu {

namespace {

struct Run {
    double ms;
    double peakMb;
};

// naming-cli with `args`, its output to /dev/null: the time from its start to its end and its
// peak resident memory. A run that fails counts as an hour and a terabyte, so that its verdict
// fails.
Run RunNamingCli(std::vector<std::string> args)
{
    const Run failed{3.6e6, 1e6};
    args.insert(args.begin(), VUVU_NAMING_CLI);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return failed;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return failed;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return {ms, usage.ru_maxrss / 1024.0}; // ru_maxrss is in KB on Linux
}

double MedianMs(const std::vector<std::string>& args, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(RunNamingCli(args).ms);
    return Median(ms);
}

void PrintNamesCliVerdicts(const BenchTimes&)
{
    // A check that the targets run (VUVU_BENCH_QUICK, as the test suite's sanitizer build runs
    // them) lists the first 20,000 names only, once.
    bool quick = std::getenv("VUVU_BENCH_QUICK") != nullptr;
    std::string all = quick ? "20000" : "0";
    int runs = quick ? 1 : 3;
    // About half a million rows with every column.
    Verdict("cli_names_all_common_tsv_ms", MedianMs({"names", "孙", "--limit", all, "--format", "tsv"}, runs),
            "<=", 300);
    Verdict("cli_names_all_common_json_ms", MedianMs({"names", "孙", "--limit", all, "--format", "json"}, runs),
            "<=", 500);
    // About six million rows; the search holds one level of names at a time.
    Verdict("cli_names_chars_all_peak_mb", RunNamingCli({"names", "孙", "--chars", "all", "--limit", all}).peakMb,
            "<=", 150);
}

} // namespace

BenchGroup NamesCliTargets() { return {nullptr, PrintNamesCliVerdicts}; }

} // namespace vuvu
