/*
 * Converts between GBK and Unicode with the lookup tables of GbkTable.h. Decoding reads each unit
 * straight from kHighBytes or kPairs. Encoding goes through Encoding, a code-point-to-GBK array
 * built once on first use from the same tables and then corrected by the exception list. GbkWriter
 * and DecodeGbk plug into the text_units conversion templates, which handle the UTF-8 and UTF-16
 * side.
 */
#include "TableText.h"

#include <algorithm>
#include <array>
#include <span>

#include "GbkTable.h"
#include "TextUnits.h"

namespace vuvu::gbk_table {

namespace {

// Code point to GBK (as EncodeException::gbk), for the whole BMP; made once from the tables.
class Encoding {
public:
    Encoding()
    {
        for (int b = 0x80; b < 0x100; ++b)
            Add(kHighBytes[b - 0x80], static_cast<std::uint16_t>(b));
        // Index i splits into lead 0x81 + i / kTrailCount and trail 0x40 + i % kTrailCount: i 191
        // is lead 0x82, trail 0x40.
        for (int i = 0; i < static_cast<int>(std::size(kPairs)); ++i)
            Add(kPairs[i], static_cast<std::uint16_t>((0x81 + i / kTrailCount) << 8 | (0x40 + i % kTrailCount)));
        // Exceptions run last so they override the first-unit choice; those beyond the BMP stay in
        // the list for Of.
        for (const EncodeException& exception : Exceptions())
            if (exception.point < m_gbk.size())
                m_gbk[exception.point] = exception.gbk;
    }

    std::uint16_t Of(char32_t point) const
    {
        if (point < m_gbk.size())
            return m_gbk[point];
        std::span<const EncodeException> exceptions = Exceptions();
        auto at = std::lower_bound(exceptions.begin(), exceptions.end(), point,
                                   [](const EncodeException& e, char32_t p) { return e.point < p; });
        // Above 0xFFFF the sorted exception list is searched; a point absent from it encodes to 0,
        // which Put writes as '?'.
        return at != exceptions.end() && at->point == point ? at->gbk : 0;
    }

private:
    static std::span<const EncodeException> Exceptions() { return {kEncodeExceptions, kEncodeExceptionCount}; }
    void Add(std::uint16_t point, std::uint16_t gbk)
    {
        // Only the first unit that decodes to a code point is kept, and refused units map to
        // nothing.
        if (point != kRefused && m_gbk[point] == 0)
            m_gbk[point] = gbk;
    }

    std::array<std::uint16_t, 0x10000> m_gbk{};
};

const Encoding& TheEncoding()
{
    static const Encoding encoding;
    return encoding;
}

class GbkWriter {
public:
    explicit GbkWriter(std::string& out) : m_out(out), m_encoding(TheEncoding()) {}

    void Put(char32_t c)
    {
        if (c < 0x80) {
            m_out += static_cast<char>(c);
            return;
        }
        std::uint16_t gbk = m_encoding.Of(c);
        if (gbk == 0)
            m_out += '?';
        else if (gbk == kDropped)
            return;
        else if (gbk < 0x100)
            m_out += static_cast<char>(gbk);
        else {
            m_out += static_cast<char>(gbk >> 8);
            m_out += static_cast<char>(gbk & 0xFF);
        }
    }
    void Flush() {}

private:
    std::string& m_out;
    const Encoding& m_encoding;
};

// The code point of the unit at `p`, kRefused when iconv would refuse it; `length` its bytes.
std::uint16_t DecodeUnit(const unsigned char* p, std::size_t left, std::size_t& length)
{
    length = 1;
    unsigned char c = p[0];
    if (c < 0x80)
        return c;
    // 0x80 and 0xFF decode as single bytes; leads 0x81 to 0xFE need a trail byte.
    if (c < 0x81 || c > 0xFE)
        return kHighBytes[c - 0x80];
    length = text_units::GbkUnitLength(reinterpret_cast<const char*>(p), left);
    // A lead without a valid trail decodes as refused, advancing by whatever length GbkUnitLength
    // gave.
    return length == 2 ? kPairs[(c - 0x81) * kTrailCount + (p[1] - 0x40)] : kRefused;
}

template <typename Put> void DecodeGbk(std::string_view gbk, Put put)
{
    // Points go out in batches of 256; the last, possibly empty batch is passed on after the loop.
    char32_t points[256];
    std::size_t count = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
    for (std::size_t left = gbk.size(); left > 0;) {
        std::size_t length;
        std::uint16_t point = DecodeUnit(p, left, length);
        points[count++] = point == kRefused ? U'?' : point;
        if (count == std::size(points)) {
            put(points, count);
            count = 0;
        }
        p += length;
        left -= length;
    }
    put(points, count);
}

auto kDecode = [](std::string_view gbk, auto put) { DecodeGbk(gbk, put); };

} // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return text_units::Utf8ToGbk<GbkWriter>(utf8); }
std::string GbkToUtf8(std::string_view gbk) { return text_units::GbkToUtf8(gbk, kDecode); }
std::string Utf16ToGbk(std::u16string_view utf16) { return text_units::Utf16ToGbk<GbkWriter>(utf16); }
std::u16string GbkToUtf16(std::string_view gbk) { return text_units::GbkToUtf16(gbk, kDecode); }

} // namespace vuvu::gbk_table
