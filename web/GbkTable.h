#pragma once
// The GBK tables that tools/gbk_table.py reads from the build system's iconv: what glibc decodes
// every GBK unit to, and where its encoding differs from the inverse of that.
#include <cstddef>
#include <cstdint>

namespace vuvu::gbk_table {

inline constexpr std::uint16_t kRefused = 0xFFFF;
inline constexpr int kTrailCount = 0xFF - 0x40; // trail bytes 40 to FE, 7F among them (refused)

// A code point that glibc does not encode as the first unit that decodes to it; gbk 0: refused
// ("?"), below 0x100: one byte, kDropped: no byte at all, else lead byte << 8 | trail byte.
inline constexpr std::uint16_t kDropped = 0xFFFF;
struct EncodeException {
    std::uint32_t point;
    std::uint16_t gbk;
};

extern const std::uint16_t kHighBytes[128];                     // bytes 80 to FF alone
extern const std::uint16_t kPairs[(0xFF - 0x81) * kTrailCount]; // leads 81 to FE, by trail byte
extern const EncodeException kEncodeExceptions[];               // by code point
extern const std::size_t kEncodeExceptionCount;

} // namespace vuvu::gbk_table
