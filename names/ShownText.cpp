#include "ShownText.h"

namespace vuvu {

namespace {

const char kHex[] = "0123456789abcdef";

// The code point of the UTF-8 sequence of `length` bytes at `at`, when it is one that a
// terminal or a bidi renderer acts on; 0 otherwise.
char32_t ActingCodePoint(std::string_view text, std::size_t at, std::size_t length)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return byte(1); // U+0080 to U+009F
    if (length != 3 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80)
        return 0;
    char32_t c = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    bool acts =
        c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
    return acts ? c : 0;
}

// The length of the UTF-8 sequence at `at` as far as the text has its continuation bytes; 1 for
// a continuation byte that no lead byte announced.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    auto lead = static_cast<unsigned char>(text[at]);
    std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < announced && at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// What is left as it is besides the characters that escape nothing.
enum class Kept { Nothing, Backslash, Layout };

std::string EscapedAs(std::string_view text, Kept kept)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            std::size_t length = CharacterLength(text, at);
            if (char32_t acting = ActingCodePoint(text, at, length)) {
                out += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4)
                    out += kHex[(acting >> shift) & 0xF];
            } else {
                out.append(text.substr(at, length));
            }
            at += length;
            continue;
        }
        if ((kept != Kept::Nothing && c == '\\') || (kept == Kept::Layout && (c == '\r' || c == '\n' || c == '\t'))) {
            out += static_cast<char>(c);
            ++at;
            continue;
        }
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\0': out += "\\0"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
            break;
        }
        ++at;
    }
    return out;
}

} // namespace

std::string Escaped(std::string_view text) { return EscapedAs(text, Kept::Nothing); }

std::string ActingEscaped(std::string_view text) { return EscapedAs(text, Kept::Backslash); }

std::string LayoutKept(std::string_view text) { return EscapedAs(text, Kept::Layout); }

std::string Quoted(std::string_view text) { return QuotedStart(text, text.size(), kQuotedCharacters); }

std::string QuotedStart(std::string_view start, std::uint64_t wholeLength, std::size_t characters)
{
    // Only the part that is shown is escaped: the text may be megabytes long. A character counts
    // as the characters its escape shows.
    std::string shown;
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < start.size()) {
        std::size_t length = CharacterLength(start, at);
        std::string piece = Escaped(start.substr(at, length));
        std::size_t pieceCount = piece.size() == length ? 1 : piece.size();
        if (count + pieceCount > characters)
            break;
        count += pieceCount;
        shown += piece;
        at += length;
    }
    std::string quoted = "'" + shown + "'";
    if (at < start.size() || wholeLength > start.size())
        quoted += "… (" + std::to_string(wholeLength) + " bytes)";
    return quoted;
}

} // namespace vuvu
