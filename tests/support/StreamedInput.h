#pragma once
// Inputs for naming-cli's readers that no string could hold or that arrive as typing does:
// a line of a gigabyte made as it is read, and pieces handed over one at a time with a wait
// between them.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <streambuf>
#include <string>
#include <vector>

namespace vuvu::test {

// `before`, then `length` bytes of `fill`, then `after`; a 64 KB window of it at a time.
class LongLine : public std::streambuf {
public:
    LongLine(std::string before, std::uint64_t length, char fill, std::string after)
        : m_before(std::move(before)), m_length(length), m_after(std::move(after)), m_window(65536, fill)
    {
    }

protected:
    int_type underflow() override
    {
        if (!m_before.empty()) {
            m_current.swap(m_before);
            m_before.clear();
        } else if (m_length > 0) {
            std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(m_length, m_window.size()));
            m_length -= size;
            setg(m_window.data(), m_window.data(), m_window.data() + size);
            return traits_type::to_int_type(m_window[0]);
        } else if (!m_after.empty()) {
            m_current.swap(m_after);
            m_after.clear();
        } else {
            return traits_type::eof();
        }
        setg(m_current.data(), m_current.data(), m_current.data() + m_current.size());
        return traits_type::to_int_type(m_current[0]);
    }

private:
    std::string m_before;
    std::uint64_t m_length;
    std::string m_after;
    std::string m_window;
    std::string m_current;
};

// The pieces one after another, as a terminal hands over what was typed: within a piece every
// byte is ready, after it none is (in_avail() is 0) until the reader asks for more, which is
// when the next one arrives. `arriving` runs just before a piece after the first is handed over.
class TypedPieces : public std::streambuf {
public:
    TypedPieces(std::vector<std::string> pieces, std::function<void()> arriving)
        : m_pieces(std::move(pieces)), m_arriving(std::move(arriving))
    {
    }

protected:
    std::streamsize showmanyc() override { return m_next < m_pieces.size() ? 0 : -1; }
    int_type underflow() override
    {
        if (m_next >= m_pieces.size())
            return traits_type::eof();
        if (m_next > 0 && m_arriving)
            m_arriving();
        std::string& piece = m_pieces[m_next++];
        setg(piece.data(), piece.data(), piece.data() + piece.size());
        return traits_type::to_int_type(piece[0]);
    }

private:
    std::vector<std::string> m_pieces;
    std::size_t m_next = 0;
    std::function<void()> m_arriving;
};

} // namespace vuvu::test
