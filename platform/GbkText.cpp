#include "GbkText.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

// iconv converts between GBK and wchar_t in one step. Between GBK and UTF-8 or UTF-16 it takes
// two, and each character the second step refuses makes it convert the whole input again from
// the start of the call: text that GBK cannot hold would take a thousand times longer. So the
// Unicode side is decoded and encoded here, and iconv only ever sees wchar_t.
static_assert(sizeof(wchar_t) == 4, "wchar_t holds one Unicode code point");

namespace {

constexpr char kWide[] = "WCHAR_T";
constexpr char kGbk[] = "GBK";
constexpr std::size_t kChunk = 4096; // code points converted per call

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)), m_to(to), m_from(from) {}
    ~Converter()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    std::string Name() const { return std::string(m_from) + " to " + m_to; }

    // Converts all of `in`, handing the output to `sink(bytes, count)` in whole units. At a unit
    // iconv refuses, `refused(at, left, sink)` gives the replacement to the sink and returns how
    // many input bytes it stands for.
    template <typename Sink, typename Refused>
    void Convert(const char* in, std::size_t inLeft, Sink sink, Refused refused)
    {
        if (!IsOpen())
            throw std::runtime_error(MissingConverterMessage(Name()));
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[4 * kChunk];
        char* src = const_cast<char*>(in);
        while (inLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t rc = iconv(m_cd, &src, &inLeft, &dst, &dstLeft);
            sink(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ: invalid, or valid but not representable; EINVAL: cut off at the end.
            std::size_t unit = refused(src, inLeft, sink);
            src += unit;
            inLeft -= unit;
        }
    }

private:
    iconv_t m_cd;
    const char* m_to;
    const char* m_from;
};

// One of each per thread: an iconv descriptor is not to be shared, and opening one per text
// would cost more than most conversions.
Converter& WideToGbk()
{
    thread_local Converter converter(kGbk, kWide);
    return converter;
}

Converter& GbkToWide()
{
    thread_local Converter converter(kWide, kGbk);
    return converter;
}

// Code points to GBK, a chunk at a time; one GBK cannot hold becomes "?".
class GbkWriter {
public:
    explicit GbkWriter(std::string& out) : m_out(out) {}
    ~GbkWriter() = default;

    void Put(char32_t c)
    {
        m_chunk[m_size++] = static_cast<wchar_t>(c);
        if (m_size == kChunk)
            Flush();
    }
    void Flush()
    {
        auto sink = [this](const char* bytes, std::size_t count) { m_out.append(bytes, count); };
        WideToGbk().Convert(reinterpret_cast<const char*>(m_chunk), m_size * sizeof(wchar_t), sink,
                            [](const char*, std::size_t, auto& put) {
                                put("?", 1);
                                return sizeof(wchar_t);
                            });
        m_size = 0;
    }

private:
    std::string& m_out;
    wchar_t m_chunk[kChunk];
    std::size_t m_size = 0;
};

// Length of the valid UTF-8 sequence at `p`, or 0 when it is not valid.
std::size_t Utf8UnitLength(const unsigned char* p, std::size_t left)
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

char32_t DecodeUtf8(const unsigned char* p, std::size_t n)
{
    static const unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = p[0] & kLeadBits[n];
    for (std::size_t i = 1; i < n; ++i)
        c = c << 6 | (p[i] & 0x3F);
    return c;
}

// An invalid GBK byte is replaced alone; a valid pair that has no Unicode form, as a pair.
std::size_t GbkUnitLength(const char* p, std::size_t left)
{
    unsigned char c = static_cast<unsigned char>(p[0]);
    if (c >= 0x81 && c <= 0xFE && left >= 2) {
        unsigned char t = static_cast<unsigned char>(p[1]);
        if (t >= 0x40 && t <= 0xFE && t != 0x7F)
            return 2;
    }
    return 1;
}

// GBK to code points: `put(points, count)` gets them a chunk at a time; an invalid unit gives '?'.
template <typename Put> void DecodeGbk(std::string_view gbk, Put put)
{
    auto sink = [&](const char* bytes, std::size_t count) {
        wchar_t points[kChunk];
        std::size_t n = count / sizeof(wchar_t);
        std::memcpy(points, bytes, n * sizeof(wchar_t));
        put(points, n);
    };
    GbkToWide().Convert(gbk.data(), gbk.size(), sink, [](const char* at, std::size_t left, auto& give) {
        const wchar_t question = L'?';
        give(reinterpret_cast<const char*>(&question), sizeof question);
        return GbkUnitLength(at, left);
    });
}

// Writes the UTF-8 of `c` at `p`; returns the end.
char* EncodeUtf8(char* p, char32_t c)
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

} // namespace

std::string MissingConverter()
{
    for (Converter* converter : {&WideToGbk(), &GbkToWide()})
        if (!converter->IsOpen())
            return converter->Name();
    return "";
}

std::string MissingConverterMessage(const std::string& converter)
{
    return "no GBK converter: iconv cannot convert from " + converter;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8)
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

std::string GbkToUtf8(std::string_view gbk)
{
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    DecodeGbk(gbk, [&](const wchar_t* points, std::size_t count) {
        char utf8[4 * kChunk];
        char* end = utf8;
        for (std::size_t i = 0; i < count; ++i)
            end = EncodeUtf8(end, static_cast<char32_t>(points[i]));
        out.append(utf8, static_cast<std::size_t>(end - utf8));
    });
    return out;
}

std::string Utf16ToGbk(std::u16string_view utf16)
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

std::u16string GbkToUtf16(std::string_view gbk)
{
    std::u16string out;
    out.reserve(gbk.size());
    DecodeGbk(gbk, [&](const wchar_t* points, std::size_t count) {
        char16_t utf16[2 * kChunk];
        char16_t* end = utf16;
        for (std::size_t i = 0; i < count; ++i) {
            auto c = static_cast<char32_t>(points[i]);
            if (c >= 0x10000) {
                *end++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                *end++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                *end++ = static_cast<char16_t>(c);
            }
        }
        out.append(utf16, static_cast<std::size_t>(end - utf16));
    });
    return out;
}
