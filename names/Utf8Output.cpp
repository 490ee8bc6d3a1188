/*
 * Converts GBK text to UTF-8 and caches each converted byte pair and each stray high byte, so
 * GbkToUtf8 runs once per distinct character. ASCII passes through in runs.
 */
#include "Utf8Output.h"

#include "GbkText.h"

namespace vuvu {

namespace {

// Trail bytes span 0x40 to 0xFE, which is 191 values. 0x7F keeps its place in the table even
// though IsTrail rejects it, so slots stay a plain product.
constexpr int kTrailFirst = 0x40, kTrailCount = 0xFE - 0x40 + 1;
constexpr std::size_t kPairCount = (0xFE - 0x81 + 1) * kTrailCount;

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

} // namespace

Utf8Output::Utf8Output() : m_pairs(kPairCount), m_known(kPairCount, false) {}

void Utf8Output::Append(std::string& out, std::string_view gbk)
{
    // A character of two bytes is three in UTF-8: the text grows once, not character by character.
    out.reserve(out.size() + gbk.size() + gbk.size() / 2);
    for (std::size_t i = 0; i < gbk.size();) {
        unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (c < 0x80) {
            std::size_t run = i;
            while (run < gbk.size() && static_cast<unsigned char>(gbk[run]) < 0x80)
                ++run;
            out.append(gbk.substr(i, run - i));
            i = run;
        } else if (IsLead(c) && i + 1 < gbk.size() && IsTrail(static_cast<unsigned char>(gbk[i + 1]))) {
            // The bytes 0x82 0x41 give slot 1 × 191 + 1 = 192.
            std::size_t slot = static_cast<std::size_t>((c - 0x81) * kTrailCount +
                                                        (static_cast<unsigned char>(gbk[i + 1]) - kTrailFirst));
            if (!m_known[slot]) {
                m_pairs[slot] = GbkToUtf8(gbk.substr(i, 2));
                m_known[slot] = true;
            }
            out += m_pairs[slot];
            i += 2;
        } else {
            // A lead byte at the end of the text, a lead byte not followed by a trail byte, or
            // 0x80 or 0xFF is converted alone and cached by its value minus 0x80.
            if (!m_highKnown[c - 0x80]) {
                m_high[c - 0x80] = GbkToUtf8(gbk.substr(i, 1));
                m_highKnown[c - 0x80] = true;
            }
            out += m_high[c - 0x80];
            ++i;
        }
    }
}

} // namespace vuvu
