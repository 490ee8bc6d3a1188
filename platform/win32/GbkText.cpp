// The GBK conversions over the system's code page 936, which Windows and Wine hold whatever the
// display language and ANSI code page. They give what the Linux build's conversions give: a
// character GBK cannot hold, a surrogate pair included, becomes one "?"; an invalid GBK byte
// becomes "?" alone, a valid pair without a Unicode form "?" as a pair.
#include "GbkText.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "Utf8Text.h"

namespace {

constexpr UINT kGbk = 936;

bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// Bytes that code page 936 reads as characters but GBK does not: the euro sign 0x80 and 0xFF.
bool IsGbkOnly(std::string_view gbk)
{
    for (char c : gbk)
        if (static_cast<unsigned char>(c) == 0x80 || static_cast<unsigned char>(c) == 0xFF)
            return false;
    return true;
}

// Converts a text of characters outside the surrogate range in one call.
void AppendBmpRun(std::string& out, const char16_t* run, std::size_t count)
{
    if (count == 0)
        return;
    auto wide = reinterpret_cast<const wchar_t*>(run);
    int n = static_cast<int>(count);
    int size = WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide, n, nullptr, 0, "?", nullptr);
    std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(size));
    WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide, n, out.data() + at, size, "?", nullptr);
}

// The conversion of one GBK unit (an ASCII byte, or a lead and trail byte), or false.
bool AppendUnit(std::u16string& out, const char* unit, int length)
{
    wchar_t wide[2];
    int n = MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, unit, length, wide, 2);
    if (n <= 0)
        return false;
    out.append(reinterpret_cast<const char16_t*>(wide), static_cast<std::size_t>(n));
    return true;
}

} // namespace

std::string MissingConverter() { return IsValidCodePage(kGbk) ? "" : "code page 936"; }

std::string MissingConverterMessage(const std::string& converter)
{
    return "no GBK converter: Windows does not hold " + converter;
}

std::string Utf16ToGbk(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 2);
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        if (!IsSurrogate(utf16[i]))
            continue;
        AppendBmpRun(out, utf16.data() + start, i - start);
        out += '?';
        if (utf16[i] <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF)
            ++i;
        start = i + 1;
    }
    AppendBmpRun(out, utf16.data() + start, utf16.size() - start);
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk)
{
    std::u16string out;
    if (gbk.empty())
        return out;
    if (IsGbkOnly(gbk)) {
        int n = static_cast<int>(gbk.size());
        int size = MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.data(), n, nullptr, 0);
        if (size > 0) {
            out.resize(static_cast<std::size_t>(size));
            MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, gbk.data(), n, reinterpret_cast<wchar_t*>(out.data()),
                                size);
            return out;
        }
    }
    // Some unit is invalid: unit by unit, as the Linux build reads it.
    out.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size();) {
        unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            ++i;
            continue;
        }
        if (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) {
            unsigned char t = static_cast<unsigned char>(gbk[i + 1]);
            if (t >= 0x40 && t <= 0xFE && t != 0x7F) {
                if (!AppendUnit(out, gbk.data() + i, 2))
                    out += u'?';
                i += 2;
                continue;
            }
        }
        out += u'?';
        ++i;
    }
    return out;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8)
{
    std::optional<std::u16string> utf16 = Utf8ToUtf16(utf8);
    if (!utf16)
        return std::nullopt;
    return Utf16ToGbk(*utf16);
}

std::string GbkToUtf8(std::string_view gbk) { return Utf16ToUtf8(GbkToUtf16(gbk)); }
