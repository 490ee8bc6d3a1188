#pragma once
// The units of the texts that the GBK conversions read: UTF-8 and UTF-16 into code points and
// back, and how much of a GBK text one refused unit is. The GBK side itself is a parameter, so that the conversion over
// iconv and the web build's conversion over tables treat every Unicode text alike.
//   GbkWriter: constructed on the output string; Put(char32_t) one code point, "?" for one GBK
//              cannot hold; Flush() once at the end.
//   decode:    decode(gbk, put) calls put(const char32_t* points, std::size_t count) for all of
//              the text, "?" for each unit that is not GBK.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vuvu::text_units {

// Length of the valid UTF-8 sequence at `p`, or 0 when it is not valid.
inline std::size_t Utf8UnitLength(const unsigned char* p, std::size_t left)
{
    unsigned char c = p[0];
    std::size_t n = c < 0x80                 ? 1
                    : c >= 0xC2 && c <= 0xDF ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || n > left)
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
        (c == 0xF4 && p[1] >= 0x90))
        return 0;
    return n;
}

inline char32_t DecodeUtf8(const unsigned char* p, std::size_t n)
{
    static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = p[0] & kLeadBits[n];
    for (std::size_t i = 1; i < n; ++i)
        c = c << 6 | (p[i] & 0x3F);
    return c;
}

// Writes the UTF-8 of `c` at `p`; returns the end.
inline char* EncodeUtf8(char* p, char32_t c)
{
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *p++ = static_cast<char>(0xC0 | c >> 6);
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = static_cast<char>(0xE0 | c >> 12);
        *p++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | c >> 18);
        *p++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
        *p++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return p;
}

// An invalid GBK byte is replaced alone; a valid pair that has no Unicode form, as a pair.
inline std::size_t GbkUnitLength(const char* p, std::size_t left)
{
    unsigned char c = static_cast<unsigned char>(p[0]);
    if (c >= 0x81 && c <= 0xFE && left >= 2) {
        unsigned char t = static_cast<unsigned char>(p[1]);
        if (t >= 0x40 && t <= 0xFE && t != 0x7F)
            return 2;
    }
    return 1;
}

// nullopt when `utf8` is not valid UTF-8.
template <typename GbkWriter> std::optional<std::string> Utf8ToGbk(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    GbkWriter writer(out);
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t left = utf8.size(); left > 0;) {
        std::size_t n = Utf8UnitLength(p, left);
        if (n == 0)
            return std::nullopt;
        writer.Put(DecodeUtf8(p, n));
        p += n;
        left -= n;
    }
    writer.Flush();
    return out;
}

template <typename GbkWriter> std::string Utf16ToGbk(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 2);
    GbkWriter writer(out);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        else if (c >= 0xD800 && c <= 0xDFFF)
            c = u'?'; // a lone surrogate is no character
        writer.Put(c);
    }
    writer.Flush();
    return out;
}

template <typename Decode> std::string GbkToUtf8(std::string_view gbk, Decode decode)
{
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    decode(gbk, [&](const char32_t* points, std::size_t count) {
        char utf8[4 * 256];
        for (std::size_t done = 0; done < count;) {
            char* end = utf8;
            for (std::size_t stop = std::min(count, done + 256); done < stop; ++done)
                end = EncodeUtf8(end, points[done]);
            out.append(utf8, static_cast<std::size_t>(end - utf8));
        }
    });
    return out;
}

template <typename Decode> std::u16string GbkToUtf16(std::string_view gbk, Decode decode)
{
    std::u16string out;
    out.reserve(gbk.size());
    decode(gbk, [&](const char32_t* points, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            char32_t c = points[i];
            if (c >= 0x10000) {
                out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                out += static_cast<char16_t>(c);
            }
        }
    });
    return out;
}

} // namespace vuvu::text_units
