// Random user actions through the in-memory dialog, with the invariants checked after each.
// VUVU_STRESS_ACTIONS sets how many (a million by default), VUVU_STRESS_SEED which ones: the
// seed is printed at start, so that a failing run can be replayed and other seeds tried.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "FormInvariants.h"
#include "StressSettings.h"

using namespace vuvu;

namespace {

TEST(StressSettings, OnlyWholeNumbersAreTaken)
{
    const struct {
        const char* actions;
        const char* seed;
        std::uint64_t wantActions;
        std::uint32_t wantSeed;
        bool sound;
    } cases[] = {
        {nullptr, nullptr, 1000000, 20261216, true},
        {"12", "0", 12, 0, true},
        {"1", "4294967295", 1, 4294967295u, true},
        {"abc", nullptr, 0, 0, false},
        {"1e6", nullptr, 0, 0, false},
        {"0", nullptr, 0, 0, false},
        {"-5", nullptr, 0, 0, false},
        {" 7", nullptr, 0, 0, false},
        {"", nullptr, 0, 0, false},
        {"18446744073709551616", nullptr, 0, 0, false},
        {nullptr, "4294967296", 0, 0, false},
        {nullptr, "0x10", 0, 0, false},
    };
    for (const auto& c : cases) {
        std::map<std::string, const char*> environment = {{"VUVU_STRESS_ACTIONS", c.actions},
                                                          {"VUVU_STRESS_SEED", c.seed}};
        StressSettings settings = ReadStressSettings([&](const char* name) { return environment[name]; });
        std::string label = std::string(c.actions ? c.actions : "-") + " / " + (c.seed ? c.seed : "-");
        EXPECT_EQ(settings.fault.empty(), c.sound) << label << ": " << settings.fault;
        if (c.sound) {
            EXPECT_EQ(settings.actions, c.wantActions) << label;
            EXPECT_EQ(settings.seed, c.wantSeed) << label;
        }
    }
}

TEST(Stress, RandomActionsKeepTheFormSound)
{
    StressSettings settings = ReadStressSettings(std::getenv);
    ASSERT_EQ(settings.fault, "");
    std::printf("stress: %llu actions from seed %u (VUVU_STRESS_SEED=%u replays them)\n",
                static_cast<unsigned long long>(settings.actions), settings.seed, settings.seed);
    std::fflush(stdout);
    std::mt19937 random(settings.seed);
    std::vector<std::uint8_t> script(4096);
    auto start = std::chrono::steady_clock::now();
    long done = 0;
    const long actions = static_cast<long>(std::min<std::uint64_t>(settings.actions, LONG_MAX));
    while (done < actions) {
        // A new dialog now and then, so that the opening state is left from often.
        MemoryDialog dialog;
        for (int round = 0; round < 50 && done < actions; ++round) {
            for (auto& b : script)
                b = static_cast<std::uint8_t>(random());
            std::size_t size = 8 + random() % 24; // a few actions at a time
            std::string fault = RunActions(dialog, script.data(), size, &done);
            ASSERT_EQ(fault, "") << "after " << done << " actions from seed " << settings.seed;
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld actions in %.1f s\n", done, seconds);
}

} // namespace
