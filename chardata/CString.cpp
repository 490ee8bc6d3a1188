/*
 * Formats printf-style into a stack buffer first and takes the bytes from there when they fit.
 * Only a longer text is formatted a second time, into a string of the exact length.
 */
#include "CString.h"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

void CString::Format(const char* format, ...)
{
    // Most texts fit a small buffer: one formatting pass, and the storage already held is reused.
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf consumes `args`, so the second pass needs its own copy.
    va_copy(again, args);
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // A formatting error leaves the text empty.
    if (length < 0) {
        va_end(again);
        m_bytes.clear();
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof small) {
        va_end(again);
        m_bytes.assign(small, static_cast<std::size_t>(length));
        return;
    }
    std::string text(static_cast<std::size_t>(length), '\0');
    // The extra byte is room for the terminator that vsnprintf writes, at the place std::string
    // keeps for its own.
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    m_bytes = std::move(text);
}

void CString::ThrowTooLong(std::size_t length)
{
    throw std::length_error("a text of " + std::to_string(length) + " bytes is longer than a CString holds (" +
                            std::to_string(kMaxLength) + ")");
}
