#pragma once
// Standard input one line at a time. A line ends at LF, CR LF or CR alone, as texts from Unix,
// Windows and old Mac systems do; the last line needs no end. A byte-order mark, which Windows'
// Notepad writes before a UTF-8 text, is skipped at the very start of the input only.
//
// Only the first `keep` bytes of a line are held; the rest is counted, so that a line of a
// gigabyte costs no more memory than one of `keep` bytes and its length can still be told.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <string>

namespace vuvu {

struct InputLine {
    std::string text;          // the line without its end, or its first `keep` bytes
    std::uint64_t length = 0;  // the whole line's length in bytes
    std::uint64_t number = 0;  // 1 for the first line
    std::uint64_t skipped = 0; // blanks before `text`, when the reader drops them

    bool Cut() const { return length > skipped + text.size(); }
};

class InputLines {
public:
    static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

    // `beforeWaiting` runs whenever reading on would wait for more input: there the output
    // written so far is flushed, so that one who types sees each answer, while a file is read
    // and answered in large writes.
    // With `dropBlanks`, the blanks (space, TAB, VT, FF) at a line's start are counted but not
    // held, so that what is held of a long line is its text.
    explicit InputLines(std::istream& in, std::size_t keep = kWhole, std::function<void()> beforeWaiting = {},
                        bool dropBlanks = false);

    // The next line into `line`; false when the input is exhausted.
    bool Next(InputLine& line);

private:
    // Up to `size` bytes that can be read without waiting, at least one unless the input ended;
    // 0 at its end.
    std::size_t Fill(char* chunk, std::size_t size);

    // Gives the line its number and drops the byte-order mark from the first; true.
    bool Numbered(InputLine& line);

    std::streambuf& m_input;
    std::istream& m_in;
    std::size_t m_keep;
    std::function<void()> m_beforeWaiting;
    bool m_dropBlanks;
    std::string m_chunk; // read but not yet taken
    std::size_t m_taken = 0;
    std::uint64_t m_number = 0;
    bool m_crPending = false; // the last line ended at a CR: an LF first in what follows is its end too
};

// The byte-order mark in UTF-8.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

} // namespace vuvu
