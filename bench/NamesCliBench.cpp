#include "NamesCliBench.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
    double cpuMs; // user and system time
};

// `program` with `args`, its output to `output`: the time from its start to its end, its peak
// resident memory and its processor time. A run that fails counts as an hour and a terabyte, so
// that its verdict fails.
Run RunProgram(const char* program, std::vector<std::string> args, const char* output = "/dev/null")
{
    const Run failed{3.6e6, 1e6, 3.6e6};
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
    auto msOf = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms, usage.ru_maxrss / 1024.0, msOf(usage.ru_utime) + msOf(usage.ru_stime)}; // ru_maxrss: KB on Linux
}

Run RunNamingCli(std::vector<std::string> args) { return RunProgram(VUVU_NAMING_CLI, std::move(args)); }

double MedianMs(const std::vector<std::string>& args, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(RunNamingCli(args).ms);
    return Median(ms);
}

// The processor time of the all-characters TSV for 孙 against that of cat of the same bytes from
// the page cache, each to /dev/null, medians of `runs` (cat's of three times as many, its runs
// being short): what a row costs between it and its bytes beside what reading them costs.
double RowsAgainstCat(const std::string& limit, int runs)
{
    const std::vector<std::string> args = {"names", "孙", "--chars", "all", "--limit", limit, "--format", "tsv"};
    char path[] = "/tmp/naming-bench-rows-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return 3.6e6;
    close(fd);
    double ratio = 3.6e6;
    if (RunProgram(VUVU_NAMING_CLI, args, path).ms < 3.6e6) {
        std::vector<double> cli, cat;
        for (int i = 0; i < runs; ++i) {
            cli.push_back(RunNamingCli(args).cpuMs);
            for (int j = 0; j < 3; ++j)
                cat.push_back(RunProgram("/bin/cat", {path}).cpuMs);
        }
        ratio = Median(cli) / std::max(Median(cat), 1.0);
    }
    unlink(path);
    return ratio;
}

void PrintNamesCliVerdicts(const BenchTimes&)
{
    // A check that the targets run (VUVU_BENCH_QUICK, as the test suite's sanitizer build runs
    // them) lists the first 20,000 names only, once.
    bool quick = std::getenv("VUVU_BENCH_QUICK") != nullptr;
    std::string all = quick ? "20000" : "0";
    int runs = quick ? 1 : 3;
    // A start: one name judged, the first hundred names listed, whole processes.
    int starts = quick ? 1 : 21;
    Verdict("cli_start_judge_one_ms", MedianMs({"judge", "王浩然"}, starts), "<=", 10);
    Verdict("cli_start_names_100_ms", MedianMs({"names", "孙", "--limit", "100"}, starts), "<=", 12);
    // About half a million rows with every column.
    Verdict("cli_names_all_common_tsv_ms", MedianMs({"names", "孙", "--limit", all, "--format", "tsv"}, runs),
            "<=", 300);
    Verdict("cli_names_all_common_json_ms", MedianMs({"names", "孙", "--limit", all, "--format", "json"}, runs),
            "<=", 500);
    // About six million rows; the search holds one level of names at a time.
    Verdict("cli_rows_x_cat", RowsAgainstCat(quick ? "200000" : "0", runs), "<=", 5);
    Verdict("cli_names_chars_all_peak_mb", RunNamingCli({"names", "孙", "--chars", "all", "--limit", all}).peakMb,
            "<=", 150);
}

} // namespace

BenchGroup NamesCliTargets() { return {nullptr, PrintNamesCliVerdicts}; }

} // namespace vuvu
