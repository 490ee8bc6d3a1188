// Random user actions through the in-memory dialog, with the invariants checked after each.
// VUVU_STRESS_ACTIONS sets how many (a million by default).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "FormInvariants.h"

namespace {

TEST(Stress, RandomActionsKeepTheFormSound)
{
    const char* setting = std::getenv("VUVU_STRESS_ACTIONS");
    long actions = setting ? std::atol(setting) : 1000000;
    std::mt19937 random(20261216);
    std::vector<std::uint8_t> script(4096);
    auto start = std::chrono::steady_clock::now();
    long done = 0;
    while (done < actions) {
        // A new dialog now and then, so that the opening state is left from often.
        MemoryDialog dialog;
        for (int round = 0; round < 50 && done < actions; ++round) {
            for (auto& b : script)
                b = static_cast<std::uint8_t>(random());
            std::size_t size = 8 + random() % 24;  // a few actions at a time
            std::string fault = RunActions(dialog, script.data(), size, &done);
            ASSERT_EQ(fault, "") << "after " << done << " actions";
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld actions in %.1f s\n", done, seconds);
}

} // namespace
