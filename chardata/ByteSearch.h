#pragma once
// The two byte scans behind a keystroke, vectorised: every lookup reads the dictionary text
// in place, so these run over up to the whole text on each key.
#include <cstddef>

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// The instructions a scan uses; the best one this processor has is the default.
enum class ByteSearchLevel { Scalar, Sse2, Avx2 };
ByteSearchLevel BestByteSearchLevel();

// Offset of the first occurrence of the three bytes of `key`.
std::size_t FindKey(const char* text, std::size_t size, const char key[3],
                    ByteSearchLevel level = BestByteSearchLevel());

// Offset of the first byte that is a digit from 1 to 9.
std::size_t FindNonZeroDigit(const char* text, std::size_t size, ByteSearchLevel level = BestByteSearchLevel());
