#pragma once
// The built-in stroke dictionary: one constant GBK text, searched in place for every lookup.
// Stroke group n is header line n and its entry lines, up to header line n + 1; a character's
// stroke count is read from the header that follows it.
#include <cstddef>
#include <string_view>

#include "ReportText.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szStrokeDict[];
extern const std::size_t g_nStrokeDictLength;

namespace vuvu {

constexpr std::size_t kDescriptionBufferSize = 100;
constexpr std::size_t kMaxTokenCopy = 50;
constexpr std::size_t kStrokeGroupBufferSize = 15360;

inline std::string_view StrokeDictText() { return {g_szStrokeDict, g_nStrokeDictLength}; }

// The start of the entry token of the character `text` (exactly one two-byte GBK character),
// or nullptr. The key is matched only at the start of a token.
const char* FindEntry(const char* text, std::size_t length, std::string_view dict = StrokeDictText());

// Writes "token N笔" into `description` and N into `strokes`; strokes stays 0 when no
// following header line gives the count (the description then holds the token alone).
void DescribeEntry(char (&description)[kDescriptionBufferSize], const char* hit, int& strokes,
                   std::string_view dict = StrokeDictText());

// Appends every line of stroke group n, each ended by CR LF, then two empty lines; or
// "获取详细字集失败" and two CR LF when the group cannot be found or is too large.
// Headers ascend, so a caller that appends groups in rising order may start the search of the
// next one where the last ended: `searchFrom` is that offset, and the result is the offset at
// which group n ended (0 when it was not found).
std::size_t AppendStrokeGroup(int n, ReportText& report, std::string_view dict = StrokeDictText(),
                              std::size_t searchFrom = 0);

} // namespace vuvu
