#pragma once
// JSON texts for the module's answers: a string of a UTF-8 text, and a small builder of objects
// and arrays whose values are numbers, booleans, strings, null or JSON already built (a row of
// NameRowWriter, another object), written as the answers have always been: ", " between values,
// ": " after a key.
#include <cstddef>
#include <string>
#include <string_view>

namespace vuvu {

inline std::string JsonString(std::string_view utf8)
{
    std::string out = "\"";
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Values one after another, between `open` and `close`; each key of an object is a plain ASCII
// name, quoted as it is.
class JsonBuilder {
public:
    static JsonBuilder Object() { return JsonBuilder('{', '}'); }
    static JsonBuilder Array() { return JsonBuilder('[', ']'); }

    // In an object, the key of the value that follows.
    JsonBuilder& Key(std::string_view key)
    {
        Next();
        m_text += '"';
        m_text += key;
        m_text += "\": ";
        m_keyed = true;
        return *this;
    }
    JsonBuilder& Json(std::string_view json)
    {
        Next();
        m_text += json;
        return *this;
    }
    JsonBuilder& Text(std::string_view utf8) { return Json(JsonString(utf8)); }
    JsonBuilder& Number(long long n) { return Json(std::to_string(n)); }
    JsonBuilder& Bool(bool b) { return Json(b ? "true" : "false"); }
    JsonBuilder& Null() { return Json("null"); }

    // The text, closed; the builder is not used after it.
    std::string Done()
    {
        m_text += m_close;
        return std::move(m_text);
    }

private:
    JsonBuilder(char open, char close) : m_text(1, open), m_close(close) {}
    // The separator before a value, unless it follows its key.
    void Next()
    {
        if (m_keyed)
            m_keyed = false;
        else if (m_count++ > 0)
            m_text += ", ";
    }

    std::string m_text;
    char m_close;
    std::size_t m_count = 0;
    bool m_keyed = false;
};

} // namespace vuvu
