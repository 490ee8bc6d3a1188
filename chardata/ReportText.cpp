#include "ReportText.h"

#include <charconv>
#include <cstdarg>
#include <cstring>

namespace vuvu {

namespace {

// Length of the longest prefix of `bytes` within `room` that ends on a character boundary.
std::size_t WholeCharacterPrefix(const char* bytes, std::size_t count, std::size_t room)
{
    std::size_t i = 0;
    while (i < count) {
        std::size_t width = static_cast<unsigned char>(bytes[i]) >= 0x81 && i + 1 < count ? 2 : 1;
        if (i + width > room)
            break;
        i += width;
    }
    return i;
}

} // namespace

ReportText::ReportText(char* buffer, std::size_t capacity)
    : m_pBuffer(buffer), m_nCapacity(capacity), m_nLength(capacity ? strnlen(buffer, capacity) : 0)
{
    if (capacity && m_nLength == capacity) {
        // Not terminated inside its capacity: keep the text's whole characters and terminate.
        m_nLength = WholeCharacterPrefix(buffer, capacity, capacity - 1);
        m_pBuffer[m_nLength] = '\0';
        m_bCut = true;
    }
}

void ReportText::Append(const char* bytes, std::size_t count)
{
    if (m_bCut || m_nCapacity == 0)
        return;
    std::size_t room = m_nCapacity - 1 - m_nLength;
    std::size_t taken = count;
    if (count > room) {
        taken = WholeCharacterPrefix(bytes, count, room);
        m_bCut = true;
    }
    std::memcpy(m_pBuffer + m_nLength, bytes, taken);
    m_nLength += taken;
    m_pBuffer[m_nLength] = '\0';
}

void ReportText::Append(const char* text) { Append(text, std::strlen(text)); }

void ReportText::AppendFormat(const char* format, ...)
{
    if (m_bCut || m_nCapacity == 0)
        return;
    // Appended piece by piece: no second pass over what is written.
    va_list args;
    va_start(args, format);
    const char* p = format;
    while (const char* percent = std::strchr(p, '%')) {
        Append(p, static_cast<std::size_t>(percent - p));
        if (percent[1] == 's') {
            Append(va_arg(args, const char*));
        } else if (percent[1] == 'd') {
            char digits[16];
            auto [end, ec] = std::to_chars(digits, digits + sizeof digits, va_arg(args, int));
            Append(digits, static_cast<std::size_t>(end - digits));
        } else if (percent[1] == '%') {
            Append("%", 1);
        } else {
            // Not a conversion of the reports: the sign stands as written and takes no argument.
            Append("%", 1);
            p = percent + 1;
            continue;
        }
        p = percent + 2;
    }
    Append(p);
    va_end(args);
}

} // namespace vuvu
