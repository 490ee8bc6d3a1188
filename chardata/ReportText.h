#pragma once
// An appender over a caller's NUL-terminated text buffer. Every piece is written at the
// current end of the text, so the text written so far is never copied again. A piece that
// does not fit is cut at the last whole GBK character that does, and nothing is appended
// after a cut: a report is never written past its buffer, and never ends in half a character.
#include <cstddef>

namespace vuvu {

class ReportText {
public:
    // `buffer` holds a NUL-terminated text (possibly empty) within `capacity` bytes.
    ReportText(char* buffer, std::size_t capacity);

    void Append(const char* bytes, std::size_t count);
    void Append(const char* text);
    // printf-style with the conversions the reports use: %s, %d and %%. Any other "%" stands as
    // written.
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* Text() const { return m_pBuffer; }
    std::size_t Length() const { return m_nLength; }
    bool IsCut() const { return m_bCut; }

private:
    char* m_pBuffer;
    std::size_t m_nCapacity;
    std::size_t m_nLength;
    bool m_bCut = false;
};

} // namespace vuvu
