#include "GbkText.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

#include "TextUnits.h"

// iconv converts between GBK and wchar_t in one step. Between GBK and UTF-8 or UTF-16 it takes
// two, and each character the second step refuses makes it convert the whole input again from
// the start of the call: text that GBK cannot hold would take a thousand times longer. So the
// Unicode side is decoded and encoded here (TextUnits.h), and iconv only ever sees wchar_t.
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

// GBK to code points: `put(points, count)` gets them a chunk at a time; an invalid unit gives '?'.
template <typename Put> void DecodeGbk(std::string_view gbk, Put put)
{
    auto sink = [&](const char* bytes, std::size_t count) {
        char32_t points[kChunk];
        std::size_t n = count / sizeof(wchar_t);
        std::memcpy(points, bytes, n * sizeof(wchar_t));
        put(points, n);
    };
    GbkToWide().Convert(gbk.data(), gbk.size(), sink, [](const char* at, std::size_t left, auto& give) {
        const wchar_t question = L'?';
        give(reinterpret_cast<const char*>(&question), sizeof question);
        return vuvu::text_units::GbkUnitLength(at, left);
    });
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

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return vuvu::text_units::Utf8ToGbk<GbkWriter>(utf8); }

std::string GbkToUtf8(std::string_view gbk)
{
    return vuvu::text_units::GbkToUtf8(gbk, [](std::string_view text, auto put) { DecodeGbk(text, put); });
}

std::string Utf16ToGbk(std::u16string_view utf16) { return vuvu::text_units::Utf16ToGbk<GbkWriter>(utf16); }

std::u16string GbkToUtf16(std::string_view gbk)
{
    return vuvu::text_units::GbkToUtf16(gbk, [](std::string_view text, auto put) { DecodeGbk(text, put); });
}
