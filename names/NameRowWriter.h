#pragma once
// The rows of judge and names: one judged name each, as TSV with a header line or as one JSON
// array of objects with the same fields, in UTF-8 or GBK, put together from pieces rendered once
// (RowPieces).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "CountedCharacters.h"
#include "FullName.h"
#include "PoetryLines.h"
#include "RowPieces.h"
#include "Utf8Output.h"

namespace vuvu {

enum class RowFormat { Tsv, Json };

class NameRowWriter {
public:
    // Rows of names drawn from the classics (`sourced`) have five more fields: the line, its
    // work, title and author, and how many lines give the name. With `written`, every text is
    // written as it writes texts: in traditional characters when asked (CountedCharacters::Written).
    NameRowWriter(std::ostream& out, RowFormat format, bool gbk, bool sourced = false,
                  const CountedCharacters* written = nullptr);
    NameRowWriter(const NameRowWriter&) = delete;
    NameRowWriter& operator=(const NameRowWriter&) = delete;

    // given2 is nullptr for a single name.
    void Write(const DictionaryEntry& surname, const DictionaryEntry& given1, const DictionaryEntry* given2);
    void Write(const FullName& name);
    // A row of a sourced writer: `line` is the first line that gives the name.
    void Write(const FullName& name, const PoemLine& line, std::size_t lineCount);
    // The row of `name` alone, as one JSON object in the writer's encoding, not written to the
    // output (a JSON writer's, not a sourced one's).
    std::string Object(const FullName& name);
    // Closes the JSON array and writes what is left; nothing may be written after it.
    // False when the output could not take every row.
    bool Finish();
    // Hands the rows so far to the output, as before waiting for more names to judge.
    void Flush();

private:
    void WriteOne(const FullName& name, const PoemLine* source, std::size_t sourceCount);
    // Room for `length` more bytes after m_used.
    char* Room(std::size_t length);
    void Put(std::string_view text);

    std::ostream& m_out;
    RowFormat m_format;
    bool m_gbk;
    bool m_sourced;
    const CountedCharacters* m_written;
    bool m_first = true;
    std::string m_buffer; // in the output's encoding; its first m_used bytes are written
    std::size_t m_used = 0;
    std::vector<std::string_view> m_rowPieces; // of the row being written
    Utf8Output m_utf8;
    RowPieces m_pieces;
};

} // namespace vuvu
