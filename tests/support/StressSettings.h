#pragma once
// The stress test's settings from the environment: VUVU_STRESS_ACTIONS (how many actions) and
// VUVU_STRESS_SEED (which random sequence), each a whole number written in decimal digits.
#include <cstdint>
#include <optional>
#include <string>

namespace vuvu {

// The number that `text` spells, from `least` to `most`; nullopt for anything else ("abc",
// "1e6", "-5", " 7", "", a number out of range).
inline std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t least, std::uint64_t most)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (most - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (value < least)
        return std::nullopt;
    return value;
}

struct StressSettings {
    std::uint64_t actions = 1000000;
    std::uint32_t seed = 20261216;
    std::string fault; // what is wrong with the settings; empty when they are sound
};

// Reads the two variables with `get` (getenv's shape); a variable not set keeps its default.
template <typename Get> StressSettings ReadStressSettings(Get get)
{
    StressSettings settings;
    if (const char* actions = get("VUVU_STRESS_ACTIONS")) {
        if (auto n = WholeNumber(actions, 1, UINT64_MAX))
            settings.actions = *n;
        else
            settings.fault =
                std::string("VUVU_STRESS_ACTIONS must be a whole number of at least 1, not '") + actions + "'";
    }
    if (const char* seed = get("VUVU_STRESS_SEED")) {
        if (auto n = WholeNumber(seed, 0, UINT32_MAX))
            settings.seed = static_cast<std::uint32_t>(*n);
        else
            settings.fault =
                std::string("VUVU_STRESS_SEED must be a whole number from 0 to 4294967295, not '") + seed + "'";
    }
    return settings;
}

} // namespace vuvu
