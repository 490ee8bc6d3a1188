/*
 * Reads lines from the stream's buffer in chunks of at most 64 KB, taking only bytes already
 * available once one has arrived. Next searches each chunk with memchr for the line's end, holds
 * at most `keep` bytes and counts the rest, and carries a CR that ended a line into the next call
 * so that CR LF ends just one line. Numbered numbers the line and drops the mark from the first.
 */
#include "InputLines.h"

#include <algorithm>
#include <cstring>
#include <istream>

namespace vuvu {

namespace {

constexpr std::size_t kChunk = 65536;

} // namespace

InputLines::InputLines(std::istream& in, std::size_t keep, std::function<void()> beforeWaiting, bool dropBlanks)
    : m_input(*in.rdbuf()), m_in(in), m_keep(keep), m_beforeWaiting(std::move(beforeWaiting)), m_dropBlanks(dropBlanks)
{
}

std::size_t InputLines::Fill(char* chunk, std::size_t size)
{
    // -1 says no more input will come, so `beforeWaiting` is not run for a wait that cannot
    // happen.
    std::streamsize ready = m_input.in_avail();
    if (ready > 0)
        return static_cast<std::size_t>(m_input.sgetn(chunk, std::min<std::streamsize>(ready, size)));
    if (ready == 0 && m_beforeWaiting)
        m_beforeWaiting();
    // One byte, waiting for it if need be; what arrived with it is then ready.
    int c = m_input.sbumpc();
    if (c == std::streambuf::traits_type::eof())
        return 0;
    chunk[0] = std::streambuf::traits_type::to_char_type(c);
    ready = m_input.in_avail();
    if (ready <= 0 || size == 1)
        return 1;
    return 1 + static_cast<std::size_t>(m_input.sgetn(chunk + 1, std::min<std::streamsize>(ready, size - 1)));
}

bool InputLines::Numbered(InputLine& line)
{
    line.number = ++m_number;
    // With `skipped` above 0, blanks came before the mark, so it was not at the very start and
    // stays.
    if (line.number == 1 && line.skipped == 0 && line.text.compare(0, 3, kByteOrderMark) == 0) {
        line.text.erase(0, 3);
        line.length -= 3;
    }
    return true;
}

bool InputLines::Next(InputLine& line)
{
    line.text.clear();
    line.length = 0;
    line.skipped = 0;
    bool any = false; // a byte of this line, or its end, was met
    for (;;) {
        if (m_taken == m_chunk.size()) {
            // Grown to full size for Fill, then shrunk to what it read.
            m_chunk.resize(kChunk);
            m_chunk.resize(Fill(m_chunk.data(), kChunk));
            m_taken = 0;
            if (m_chunk.empty()) {
                m_in.setstate(std::ios::eofbit);
                // Input ending right after a line's end gives no extra empty line: "a\n" is one
                // line.
                return any && Numbered(line);
            }
        }
        if (m_crPending) {
            m_crPending = false;
            if (m_chunk[m_taken] == '\n') {
                ++m_taken;
                continue;
            }
        }
        const char* begin = m_chunk.data() + m_taken;
        const std::size_t left = m_chunk.size() - m_taken;
        const void* lf = std::memchr(begin, '\n', left);
        // CR is sought only before the first LF, so whichever end comes first ends the line.
        const void* cr = std::memchr(begin, '\r', lf ? static_cast<const char*>(lf) - begin : left);
        const char* end = static_cast<const char*>(cr ? cr : lf);
        const std::size_t piece = end ? static_cast<std::size_t>(end - begin) : left;
        std::size_t blanks = 0;
        // Blanks are dropped only while nothing else was met, across chunks too.
        if (m_dropBlanks && line.length == line.skipped)
            for (char c; blanks < piece && ((c = begin[blanks]) == ' ' || c == '\t' || c == '\v' || c == '\f');)
                ++blanks;
        line.skipped += blanks;
        if (line.text.size() < m_keep)
            line.text.append(begin + blanks, std::min(piece - blanks, m_keep - line.text.size()));
        line.length += piece;
        m_taken += piece;
        any = true;
        if (!end)
            continue;
        ++m_taken;
        m_crPending = *end == '\r';
        return Numbered(line);
    }
}

} // namespace vuvu
