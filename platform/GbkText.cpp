#include "GbkText.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Converts with iconv; an input unit that the target cannot hold, or that is not valid in the
// source, becomes "?" (in the target's encoding) and is skipped. Returns false on invalid
// input when `strict` is set.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Convert(const char* in, std::size_t inLeft, std::string& out, std::string_view question,
                 std::size_t (*unitLength)(const char*, std::size_t), bool strict)
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return false;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[4096];
        char* src = const_cast<char*>(in);
        while (inLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            std::size_t rc = iconv(m_cd, &src, &inLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ: invalid, or valid but not representable; EINVAL: cut off at the end.
            std::size_t unit = unitLength(src, inLeft);
            if (unit == 0) {
                if (strict)
                    return false;
                unit = 1;
            }
            out.append(question);
            src += unit;
            inLeft -= unit;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

// Length of the valid UTF-8 sequence at `p`, or 0 when it is not valid.
std::size_t Utf8UnitLength(const char* p, std::size_t left)
{
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(p[i]); };
    unsigned char c = b(0);
    std::size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                   : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || n > left)
        return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80)
            return 0;
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0) || (c == 0xF0 && b(1) < 0x90) ||
        (c == 0xF4 && b(1) >= 0x90))
        return 0;
    return n;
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

// One UTF-16 unit, or a surrogate pair.
std::size_t Utf16UnitLength(const char* p, std::size_t left)
{
    if (left < 2)
        return left;
    char16_t u = static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
    if (u >= 0xD800 && u <= 0xDBFF && left >= 4) {
        char16_t v = static_cast<char16_t>(static_cast<unsigned char>(p[2]) | static_cast<unsigned char>(p[3]) << 8);
        if (v >= 0xDC00 && v <= 0xDFFF)
            return 4;
    }
    return 2;
}

} // namespace

std::optional<std::string> Utf8ToGbk(std::string_view utf8)
{
    Converter converter("GBK", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    if (!converter.Convert(utf8.data(), utf8.size(), out, "?", Utf8UnitLength, true))
        return std::nullopt;
    return out;
}

std::string GbkToUtf8(std::string_view gbk)
{
    Converter converter("UTF-8", "GBK");
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    converter.Convert(gbk.data(), gbk.size(), out, "?", GbkUnitLength, false);
    return out;
}

std::string Utf16ToGbk(std::u16string_view utf16)
{
    Converter converter("GBK", "UTF-16LE");
    std::string out;
    out.reserve(utf16.size() * 2);
    converter.Convert(reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2, out, "?",
                      Utf16UnitLength, false);
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk)
{
    Converter converter("UTF-16LE", "GBK");
    std::string bytes;
    bytes.reserve(gbk.size() * 2);
    converter.Convert(gbk.data(), gbk.size(), bytes, std::string_view("?\0", 2), GbkUnitLength, false);
    std::u16string out(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return out;
}
