#pragma once
// What the fuzzers of whole names, names choices and birth times check of the texts they are
// given back: well-formed UTF-8, one line, JSON that a browser's JSON.parse takes. Written apart
// from the code under test, so that a fault there is not repeated here.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vuvu::fuzz {

// Prints what broke, with the texts involved, and ends the run so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
    std::abort();
}

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none (overlong forms,
// surrogates and code points past U+10FFFF are not UTF-8). `codePoint` receives its value.
inline std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& codePoint)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    codePoint = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < least[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

inline bool IsUtf8(std::string_view text)
{
    char32_t c;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = Utf8Sequence(text, at, c);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// A message for one line of standard error or of the page: no line break, no NUL.
inline bool IsOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

// Whether the text holds what a terminal acts on: a C0 control or DEL, or, where it is UTF-8, a
// C1 control (U+0080 to U+009F), a bidi mark, embedding, override or isolate (U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069), a line or paragraph separator or a byte-order mark.
inline bool ActsOnTerminal(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        char32_t c;
        if (byte < 0x80 || Utf8Sequence(text, at, c) == 0)
            continue;
        if ((c >= 0x80 && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
            return true;
    }
    return false;
}

// Checks that `text` is one JSON value, as JSON.parse would take it, with strings of UTF-8.
class JsonChecker {
public:
    explicit JsonChecker(std::string_view text) : m_text(text) {}

    // Empty when it is; else what is wrong and where.
    std::string Check()
    {
        Blank();
        if (!Value(0))
            return Where();
        Blank();
        if (m_at != m_text.size()) {
            m_error = "text after the value";
            return Where();
        }
        return {};
    }

private:
    std::string Where() const { return m_error + " at byte " + std::to_string(m_at); }
    bool End() const { return m_at >= m_text.size(); }
    char Peek() const { return End() ? '\0' : m_text[m_at]; }
    bool Wrong(const char* what)
    {
        m_error = what;
        return false;
    }
    void Blank()
    {
        while (!End() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_at;
    }
    bool Literal(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            return Wrong("not a JSON value");
        m_at += word.size();
        return true;
    }
    bool Digits()
    {
        std::size_t begin = m_at;
        while (!End() && Peek() >= '0' && Peek() <= '9')
            ++m_at;
        return m_at > begin || Wrong("a number without digits");
    }
    bool Number()
    {
        if (Peek() == '-')
            ++m_at;
        if (Peek() == '0')
            ++m_at;
        else if (!Digits())
            return false;
        if (Peek() == '.' && (++m_at, !Digits()))
            return false;
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            if (Peek() == '+' || Peek() == '-')
                ++m_at;
            if (!Digits())
                return false;
        }
        return true;
    }
    bool String()
    {
        ++m_at; // the opening quote
        while (!End()) {
            unsigned char c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c < 0x20)
                return Wrong("a control character in a string");
            if (c == '\\') {
                ++m_at;
                char e = Peek();
                if (e == 'u') {
                    for (int i = 1; i <= 4; ++i)
                        if (!std::isxdigit(static_cast<unsigned char>(m_at + i < m_text.size() ? m_text[m_at + i] : 0)))
                            return Wrong("a bad \\u escape");
                    m_at += 5;
                } else if (std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos && e != '\0') {
                    ++m_at;
                } else {
                    return Wrong("a bad escape");
                }
                continue;
            }
            char32_t codePoint;
            std::size_t length = Utf8Sequence(m_text, m_at, codePoint);
            if (length == 0)
                return Wrong("a string that is not UTF-8");
            m_at += length;
        }
        return Wrong("a string without its end");
    }
    bool Value(int depth)
    {
        if (depth > 64)
            return Wrong("nested too deep");
        char c = Peek();
        if (c == '"')
            return String();
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++m_at;
            Blank();
            if (Peek() == close) {
                ++m_at;
                return true;
            }
            for (;;) {
                if (c == '{') {
                    if (Peek() != '"')
                        return Wrong("an object key that is not a string");
                    if (!String())
                        return false;
                    Blank();
                    if (Peek() != ':')
                        return Wrong("no colon after a key");
                    ++m_at;
                    Blank();
                }
                if (!Value(depth + 1))
                    return false;
                Blank();
                if (Peek() == close) {
                    ++m_at;
                    return true;
                }
                if (Peek() != ',')
                    return Wrong("no comma between items");
                ++m_at;
                Blank();
            }
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return Number();
        if (c == 't')
            return Literal("true");
        if (c == 'f')
            return Literal("false");
        return Literal("null");
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::string m_error;
};

inline std::string CheckJson(std::string_view text) { return JsonChecker(text).Check(); }

// The text cut for a message, with its length.
inline std::string Shown(std::string_view text)
{
    std::string shown;
    for (unsigned char c : text.substr(0, 60)) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            shown += hex;
        }
    }
    return "\"" + shown + (text.size() > 60 ? "\"... (" + std::to_string(text.size()) + " bytes)" : "\"");
}

} // namespace vuvu::fuzz
