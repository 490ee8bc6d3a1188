#include "ShownText.h"

namespace vuvu {

std::string Escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\0': out += "\\0"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string Quoted(std::string_view text)
{
    // Only the part that is shown is escaped: the text may be megabytes long.
    std::string shown;
    std::size_t characters = 0;
    std::size_t trailing = 0; // continuation bytes the character being read still has
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        // A continuation byte that no lead byte announced is a character of its own, so that a
        // line of them is cut too.
        auto byte = static_cast<unsigned char>(text[at]);
        bool starts = (byte & 0xC0) != 0x80 || trailing == 0;
        if (!starts)
            --trailing;
        else
            trailing = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        std::string piece = Escaped(text.substr(at, 1));
        if (starts && characters + piece.size() > kQuotedCharacters)
            break;
        if (starts)
            characters += piece.size();
        shown += piece;
    }
    std::string quoted = "'" + shown + "'";
    if (at < text.size())
        quoted += "… (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

} // namespace vuvu
