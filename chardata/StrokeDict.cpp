#include "StrokeDict.h"

#include <cstdio>
#include <cstring>

namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// First occurrence of the decimal digits of n anywhere in the text.
const char* FindNumber(int n, std::string_view dict)
{
    char digits[16];
    int length = std::snprintf(digits, sizeof digits, "%d", n);
    std::size_t at = dict.find(std::string_view(digits, static_cast<std::size_t>(length)));
    return at == std::string_view::npos ? nullptr : dict.data() + at;
}

} // namespace

const char* FindEntry(const char* text, std::size_t length, std::string_view dict)
{
    if (length != 2 || !IsLeadByte(text[0]) || !IsTrailByte(text[1]))
        return nullptr;
    const char key[3] = {text[0], text[1], '('};
    const char* begin = dict.data();
    const char* end = begin + dict.size();
    for (const char* p = begin; end - p >= 3;) {
        const void* hit = memmem(p, static_cast<std::size_t>(end - p), key, sizeof key);
        if (!hit)
            return nullptr;
        const char* at = static_cast<const char*>(hit);
        if (at == begin || at[-1] == ' ' || at[-1] == '\n')
            return at;
        p = at + 1;
    }
    return nullptr;
}

void DescribeEntry(char (&description)[kDescriptionBufferSize], const char* hit, int& strokes,
                   std::string_view dict)
{
    std::memset(description, 0, sizeof description);
    strokes = 0;
    const char* end = dict.data() + dict.size();
    std::size_t tokenLength = 0;
    while (tokenLength < kMaxTokenCopy && hit + tokenLength < end && hit[tokenLength] != ' ' &&
           hit[tokenLength] != '\n' && hit[tokenLength] != '\0')
        ++tokenLength;
    std::memcpy(description, hit, tokenLength);

    const char* digit = hit;
    while (digit < end && !(*digit >= '1' && *digit <= '9'))
        ++digit;
    if (digit == end)
        return;
    int header = *digit - '0';
    if (digit + 1 < end && digit[1] >= '0' && digit[1] <= '9')
        header = header * 10 + (digit[1] - '0');
    strokes = header - 1;

    char token[kMaxTokenCopy + 1];
    std::memcpy(token, description, tokenLength + 1);
    std::snprintf(description, sizeof description, "%s %d笔", token, strokes);
}

void AppendStrokeGroup(int n, ReportText& report, std::string_view dict)
{
    const char* start = FindNumber(n, dict);
    const char* stop = FindNumber(n + 1, dict);
    std::size_t size = start && stop && stop > start ? static_cast<std::size_t>(stop - start) : 0;
    if (size == 0 || size >= kStrokeGroupBufferSize) {
        report.Append("获取详细字集失败\r\n\r\n");
        return;
    }
    const char* line = static_cast<const char*>(std::memchr(start, '\n', size));
    line = line ? line + 1 : stop;
    while (const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', stop - line))) {
        report.Append(line, static_cast<std::size_t>(lineEnd - line));
        report.Append("\r\n", 2);
        line = lineEnd + 1;
    }
    report.Append(line, static_cast<std::size_t>(stop - line));
    report.Append("\r\n\r\n", 4);
}
