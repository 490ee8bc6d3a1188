/*
 * Looks characters and stroke groups up in the stroke dictionary text in place, without copying
 * it. FindEntry finds a character's token, DescribeEntry turns that hit into a description and a
 * count, and AppendStrokeGroup copies one group's entry lines into a ReportText. Every pointer
 * returned points into the std::string_view searched.
 */
#include "StrokeDict.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace vuvu {

namespace {

// The GBK lead and trail byte ranges; a trail byte of 0x7F is not GBK.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// The header line of n from `from` on: the first occurrence of its digits that stands as a
// line of its own. In a well-formed text that is simply the first occurrence of the digits.
const char* FindHeader(int n, std::string_view dict, std::size_t from)
{
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    std::string_view key(digits, static_cast<std::size_t>(end - digits));
    // The digits must fill their line: for n = 1 a line "12" is skipped, because its "1" is
    // followed by '2' rather than LF or the text's end.
    for (std::size_t at = dict.find(key, from); at != std::string_view::npos; at = dict.find(key, at + 1)) {
        bool lineStart = at == 0 || dict[at - 1] == '\n';
        bool lineEnd = at + key.size() == dict.size() || dict[at + key.size()] == '\n';
        if (lineStart && lineEnd)
            return dict.data() + at;
    }
    return nullptr;
}

} // namespace

const char* FindEntry(const char* text, std::size_t length, std::string_view dict)
{
    if (length != 2 || !IsLeadByte(text[0]) || !IsTrailByte(text[1]))
        return nullptr;
    // The two bytes followed by '(' are how a token starts, and a match counts only at the text's
    // start or after a blank or LF, so the same bytes inside another token are skipped.
    const char bytes[3] = {text[0], text[1], '('};
    const std::string_view key(bytes, sizeof bytes);
    for (std::size_t at = dict.find(key); at != std::string_view::npos; at = dict.find(key, at + 1)) {
        if (at == 0 || dict[at - 1] == ' ' || dict[at - 1] == '\n')
            return dict.data() + at;
    }
    return nullptr;
}

void DescribeEntry(char (&description)[kDescriptionBufferSize], const char* hit, int& strokes, std::string_view dict)
{
    // Zeroed first so the copied token is terminated, also when no count follows it.
    std::memset(description, 0, sizeof description);
    strokes = 0;
    const char* end = dict.data() + dict.size();
    std::size_t tokenLength = 0;
    while (tokenLength < kMaxTokenCopy && hit + tokenLength < end && hit[tokenLength] != ' ' &&
           hit[tokenLength] != '\n' && hit[tokenLength] != '\0')
        ++tokenLength;
    std::memcpy(description, hit, tokenLength);

    // The count is the first digit 1 to 9 at or after the hit, with one more digit if one follows
    // it, less one: a following "12" gives 11.
    const char* digit = std::find_if(hit, end, [](char c) { return c >= '1' && c <= '9'; });
    if (digit == end)
        return;
    int header = *digit - '0';
    if (digit + 1 < end && digit[1] >= '0' && digit[1] <= '9')
        header = header * 10 + (digit[1] - '0');
    strokes = header - 1;

    // The description becomes "%s %d笔" of itself: the token stays, the rest follows it.
    char* out = description + tokenLength;
    *out++ = ' ';
    // Stops 8 bytes short of the buffer's end so that the unit and its terminator still fit after
    // the number; the token takes at most kMaxTokenCopy bytes.
    out = std::to_chars(out, description + kDescriptionBufferSize - 8, strokes).ptr;
    static constexpr char kStrokeUnit[] = "笔";
    std::memcpy(out, kStrokeUnit, sizeof kStrokeUnit);
}

std::size_t AppendStrokeGroup(int n, ReportText& report, std::string_view dict, std::size_t searchFrom)
{
    // Headers ascend: the header of n + 1 follows that of n.
    const char* start = FindHeader(n, dict, searchFrom);
    const char* stop = start ? FindHeader(n + 1, dict, static_cast<std::size_t>(start - dict.data()) + 1) : nullptr;
    std::size_t size = start && stop ? static_cast<std::size_t>(stop - start) : 0;
    // A missing header, a missing next header or a group of kStrokeGroupBufferSize bytes or more
    // gives the failure text and 0, so a chained caller restarts its next search from the start.
    if (size == 0 || size >= kStrokeGroupBufferSize) {
        report.Append("获取详细字集失败\r\n\r\n");
        return 0;
    }
    // Skips the header line itself; the LF just before the next header ends the last entry line,
    // so the append of the remainder below is usually empty.
    const char* line = static_cast<const char*>(std::memchr(start, '\n', size));
    line = line ? line + 1 : stop;
    while (const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', stop - line))) {
        report.Append(line, static_cast<std::size_t>(lineEnd - line));
        report.Append("\r\n", 2);
        line = lineEnd + 1;
    }
    report.Append(line, static_cast<std::size_t>(stop - line));
    report.Append("\r\n\r\n", 4);
    // The offset of header n + 1, where the search for the next group may begin.
    return static_cast<std::size_t>(stop - dict.data());
}

} // namespace vuvu
