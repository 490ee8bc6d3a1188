/*
 * Finds, in a byte range, either the first place where three given bytes occur or the first digit
 * from 1 to 9. Each search has a scalar, an SSE2 and an AVX2 version. The vector versions test
 * whole blocks, check the candidates of a block in rising order, and hand the remaining bytes to
 * the scalar loop from where they stopped, so the versions return the same offset.
 * BestByteSearchLevel asks the processor once, and FindKey and FindNonZeroDigit dispatch on the
 * level they are given.
 */
#include "ByteSearch.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Starts at `i`, so a vector version can hand over its tail, and needs three bytes at each offset;
// a range shorter than three bytes gives kNotFound.
std::size_t FindKeyScalar(const char* text, std::size_t size, std::size_t i, const char key[3])
{
    for (; i + 2 < size; ++i)
        if (text[i] == key[0] && text[i + 1] == key[1] && text[i + 2] == key[2])
            return i;
    return kNotFound;
}

bool IsNonZeroDigit(char c) { return c >= '1' && c <= '9'; }

std::size_t FindNonZeroDigitScalar(const char* text, std::size_t size, std::size_t i)
{
    for (; i < size; ++i)
        if (IsNonZeroDigit(text[i]))
            return i;
    return kNotFound;
}

#if defined(__x86_64__)

// The first two key bytes are compared as one 16-bit unit, at even and at odd offsets; the rare
// places where they match are then checked for the third.
__attribute__((target("avx2"))) std::size_t FindKeyAvx2(const char* text, std::size_t size, const char key[3])
{
    // key[0] is the low byte and key[1] the high byte, as a little-endian load lays out text[j]
    // and text[j+1]; key bytes 0x41 0x42 make 0x4241 in every lane.
    const __m256i pair = _mm256_set1_epi16(static_cast<short>(static_cast<unsigned char>(key[0]) |
                                                              static_cast<unsigned char>(key[1]) << 8));
    auto load = [text](std::size_t at) __attribute__((target("avx2"))) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at));
    };
    std::size_t i = 0;
    // 66 bytes are needed: the load at i + 33 reads up to i + 65, and a candidate at i + 63 reads
    // its third byte at i + 65.
    for (; i + 66 <= size; i += 64) {
        __m256i even0 = _mm256_cmpeq_epi16(load(i), pair), odd0 = _mm256_cmpeq_epi16(load(i + 1), pair);
        __m256i even1 = _mm256_cmpeq_epi16(load(i + 32), pair), odd1 = _mm256_cmpeq_epi16(load(i + 33), pair);
        __m256i any = _mm256_or_si256(_mm256_or_si256(even0, odd0), _mm256_or_si256(even1, odd1));
        // Most blocks hold no candidate and are passed over with this one test.
        if (_mm256_testz_si256(any, any))
            continue;
        auto bits = [](__m256i m) __attribute__((target("avx2"))) {
            // movemask sets two bits for a matching 16-bit lane, and the mask keeps the lower one,
            // so bit 2k marks a pair starting at byte 2k of the load.
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m))) & 0x55555555u;
        };
        // The odd loads start one byte later and the second half 32 bytes later. A match in lane 3
        // of odd1 sets bit 6, shifted to bit 39, which is offset i + 39 = (i + 33) + 6.
        std::uint64_t candidates = bits(even0) | bits(odd0) << 1 | bits(even1) << 32 | bits(odd1) << 33;
        // The lowest bit is taken first, so the earliest match in the block is returned;
        // `candidates - 1` clears that bit.
        for (; candidates; candidates &= candidates - 1) {
            std::size_t at = i + static_cast<std::size_t>(__builtin_ctzll(candidates));
            if (text[at + 2] == key[2])
                return at;
        }
    }
    // Every offset below `i` has been tested, so the scalar loop resumes there.
    return FindKeyScalar(text, size, i, key);
}

__attribute__((target("avx2"))) std::size_t FindNonZeroDigitAvx2(const char* text, std::size_t size)
{
    const __m256i one = _mm256_set1_epi8('1');
    const __m256i eight = _mm256_set1_epi8(8);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        // The subtraction wraps: '0' becomes 0xFF, whose minimum with 8 is 8, not 0xFF, so it is
        // no digit; '5' becomes 4 and stays 4.
        __m256i x = _mm256_sub_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i)), one);
        // x - '1' from 0 to 8, compared unsigned.
        __m256i digit = _mm256_cmpeq_epi8(_mm256_min_epu8(x, eight), x);
        if (unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(digit)))
            return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    return FindNonZeroDigitScalar(text, size, i);
}

std::size_t FindKeySse2(const char* text, std::size_t size, const char key[3])
{
    const __m128i pair = _mm_set1_epi16(static_cast<short>(static_cast<unsigned char>(key[0]) |
                                                           static_cast<unsigned char>(key[1]) << 8));
    auto load = [text](std::size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at)); };
    std::size_t i = 0;
    // 18 bytes: the load at i + 1 reads up to i + 16, and a candidate at i + 15 reads its third
    // byte at i + 17.
    for (; i + 18 <= size; i += 16) {
        unsigned even = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(load(i), pair))) & 0x5555u;
        unsigned odd = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(load(i + 1), pair))) & 0x5555u;
        for (unsigned candidates = even | odd << 1; candidates; candidates &= candidates - 1) {
            std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(candidates));
            if (text[at + 2] == key[2])
                return at;
        }
    }
    return FindKeyScalar(text, size, i, key);
}

std::size_t FindNonZeroDigitSse2(const char* text, std::size_t size)
{
    const __m128i one = _mm_set1_epi8('1');
    const __m128i eight = _mm_set1_epi8(8);
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16) {
        __m128i x = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i)), one);
        __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(x, eight), x);
        if (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(digit)))
            return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
    return FindNonZeroDigitScalar(text, size, i);
}

#endif

} // namespace

ByteSearchLevel BestByteSearchLevel()
{
#if defined(__x86_64__)
    // The static asks the processor only on the first call. SSE2 is part of every x86-64
    // processor, so it is the fallback.
    static const ByteSearchLevel level = __builtin_cpu_supports("avx2") ? ByteSearchLevel::Avx2 : ByteSearchLevel::Sse2;
    return level;
#else
    return ByteSearchLevel::Scalar;
#endif
}

std::size_t FindKey(const char* text, std::size_t size, const char key[3], ByteSearchLevel level)
{
    switch (level) {
#if defined(__x86_64__)
    case ByteSearchLevel::Avx2: return FindKeyAvx2(text, size, key);
    case ByteSearchLevel::Sse2: return FindKeySse2(text, size, key);
#endif
    // Scalar, and on builds for other processors also the two vector levels.
    default: return FindKeyScalar(text, size, 0, key);
    }
}

std::size_t FindNonZeroDigit(const char* text, std::size_t size, ByteSearchLevel level)
{
    switch (level) {
#if defined(__x86_64__)
    case ByteSearchLevel::Avx2: return FindNonZeroDigitAvx2(text, size);
    case ByteSearchLevel::Sse2: return FindNonZeroDigitSse2(text, size);
#endif
    default: return FindNonZeroDigitScalar(text, size, 0);
    }
}
