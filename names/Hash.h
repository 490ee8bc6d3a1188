#pragma once
// Fibonacci hashing: a key times 2^64 over the golden ratio spreads nearby keys (addresses,
// packed ids) over the high bits, which the tables of names/ take as a slot.
#include <cstdint>

namespace vuvu {

constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15ull;

constexpr std::uint64_t SpreadKey(std::uint64_t key) { return key * kHashFactor; }

} // namespace vuvu
