/*
 * Writes the candidate list by rebuilding the whole report at each append: each sprintf formats
 * the report so far plus one new line into the other buffer, and Swap makes that buffer the
 * report. For each stroke count from 1 to 30 that passes its kind's IsUsableNumber checks, a line
 * of luck grades goes in, followed by that count's slice of the stroke dictionary.
 */
#include "ReferenceList.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "FortuneTables.h"
#include "StrokeDict.h"

namespace vuvu {

namespace {

// After each sprintf into scratch, a Swap leaves the newest text in report. The two must be
// separate buffers, because sprintf reads one while it writes the other.
struct Buffers {
    char* report;
    char* scratch;
    void Swap() { std::swap(report, scratch); }
};

// Appends the stroke dictionary's text from the first place n's digits occur up to the first place
// n+1's digits occur, one line at a time with CRLF. If either is not found, a failure line is
// appended instead.
void ReferenceStrokeGroup(int n, Buffers& b)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    const char* start = std::strstr(g_szStrokeDict, digits);
    std::snprintf(digits, sizeof digits, "%d", n + 1);
    const char* stop = std::strstr(g_szStrokeDict, digits);
    if (!start || !stop) {
        std::sprintf(b.scratch, "%s获取详细字集失败\r\n\r\n", b.report);
        b.Swap();
        return;
    }
    static char work[kStrokeGroupBufferSize];
    // Zeroing the buffer first leaves the copied slice terminated, since memcpy adds no NUL.
    std::memset(work, 0, sizeof work);
    std::memcpy(work, start, static_cast<std::size_t>(stop - start));
    // The first line, which holds the digits found, is left out.
    char* line = std::strchr(work, '\n') + 1;
    while (char* end = std::strchr(line, '\n')) {
        *end = '\0';
        std::sprintf(b.scratch, "%s%s\r\n", b.report, line);
        b.Swap();
        line = end + 1;
    }
    std::sprintf(b.scratch, "%s%s\r\n\r\n", b.report, line);
    b.Swap();
}

bool Caution(int n) { return HasFortuneTag(WidowTag(), n); }

} // namespace

std::size_t WriteReferenceList(const ReferenceList& list, char* report, char* scratch)
{
    Buffers b{report, scratch};
    static const char* const headings[] = {"单名可用字如下:\r\n\r\n",
                                           "先按照姓氏的笔画提供第一个字的可用参考如下:\r\n\r\n",
                                           "名<第一个字>可用字如下:\r\n\r\n", "名<第二个字>可用字如下:\r\n\r\n"};
    std::sprintf(b.report, "%s", headings[list.kind]);
    const char* mark = "******女孩慎用******";
    int s = list.surname;
    for (int c = 1; c < 31; ++c) {
        switch (list.kind) {
        case 0: {
            int person = s + c, earth = c + 1;
            if (!IsUsableNumber(person) || !IsUsableNumber(earth) || !IsUsableNumber(person))
                continue;
            std::sprintf(b.scratch, "%s%d笔 人格[%s] 地格[%s] 总格[%s] 外格[2] %s\r\n", b.report, c, LuckOf(person),
                         LuckOf(earth), LuckOf(person), Caution(person) || Caution(earth) ? mark : "");
            break;
        }
        case 1: {
            int person = s + c;
            if (!IsUsableNumber(person))
                continue;
            std::sprintf(b.scratch, "%s%d笔 人格[%s] %s\r\n", b.report, c, LuckOf(person), Caution(person) ? mark : "");
            break;
        }
        case 2: {
            // Here the first character varies. With surname 7, given2 9 and c 5, this gives person
            // 12, earth 14, total 21 and outer 10.
            int g2 = list.given2, person = s + c, earth = c + g2, total = s + c + g2, outer = g2 + 1;
            if (!IsUsableNumber(person) || !IsUsableNumber(earth) || !IsUsableNumber(total))
                continue;
            bool marked = Caution(person) || Caution(earth) || Caution(total) || Caution(outer);
            std::sprintf(b.scratch, "%s%d笔 人格[%s] 地格[%s] 总格[%s] 外格[%s] %s\r\n", b.report, c, LuckOf(person),
                         LuckOf(earth), LuckOf(total), LuckOf(outer), marked ? mark : "");
            break;
        }
        default: {
            // Here the second character varies while the first, given1, stays fixed. Person is the
            // same on every line, so the check tests outer instead.
            int g1 = list.given1, person = s + g1, earth = g1 + c, total = s + g1 + c, outer = c + 1;
            if (!IsUsableNumber(outer) || !IsUsableNumber(earth) || !IsUsableNumber(total))
                continue;
            bool marked = Caution(person) || Caution(earth) || Caution(total) || Caution(outer);
            std::sprintf(b.scratch, "%s%d 人格[%s] 地格[%s] 总格[%s] 外格[%s] %s\r\n", b.report, c, LuckOf(person),
                         LuckOf(earth), LuckOf(total), LuckOf(outer), marked ? mark : "");
            break;
        }
        }
        b.Swap();
        ReferenceStrokeGroup(c, b);
    }
    // An odd number of swaps leaves the text in the scratch buffer, so it is copied back into the
    // caller's report.
    if (b.report != report)
        std::memcpy(report, b.report, std::strlen(b.report) + 1);
    return std::strlen(report);
}

} // namespace vuvu
