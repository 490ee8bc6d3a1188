/*
 * Converts between UTF-8 and UTF-16 by hand. Decoding checks each sequence and refuses the whole
 * input at its first error; encoding joins each surrogate pair into one code point and writes
 * every other unit as it is.
 */
#include "Utf8Text.h"

namespace {

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        auto b = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
        unsigned char c = b(0);
        // The lead byte gives the length. C0, C1, F5 to FF and stray continuation bytes 80 to BF
        // give 0 and are refused; C0 and C1 could only start overlong two-byte forms.
        std::size_t n = c < 0x80                 ? 1
                        : c >= 0xC2 && c <= 0xDF ? 2
                        : c >= 0xE0 && c <= 0xEF ? 3
                        : c >= 0xF0 && c <= 0xF4 ? 4
                                                 : 0;
        // A sequence cut off by the end of the input is refused.
        if (n == 0 || n > utf8.size() - i)
            return std::nullopt;
        for (std::size_t k = 1; k < n; ++k)
            if ((b(k) & 0xC0) != 0x80)
                return std::nullopt;
        // Limits on the second byte: after E0 below A0 is overlong, after ED from A0 up is a
        // surrogate, after F0 below 90 is overlong, after F4 from 90 up lies beyond U+10FFFF.
        if (n >= 3 && ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0) || (c == 0xF0 && b(1) < 0x90) ||
                       (c == 0xF4 && b(1) >= 0x90)))
            return std::nullopt;
        // For example E4 B8 AD: the lead gives 4, then 4 << 6 | 0x38 = 0x138, then 0x138 << 6 |
        // 0x2D = 0x4E2D.
        char32_t code = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (std::size_t k = 1; k < n; ++k)
            code = code << 6 | (b(k) & 0x3F);
        if (code >= 0x10000) {
            code -= 0x10000;
            // For example U+1F600: less 0x10000 it is 0xF600, so the high unit is 0xD800 | 0x3D =
            // 0xD83D and the low unit 0xDC00 | 0x200 = 0xDE00.
            out += static_cast<char16_t>(0xD800 | code >> 10);
            out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += n;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    // Three bytes per unit is the most that any single unit needs, and a pair needs four bytes for
    // two units.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // The reverse of the split: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}
