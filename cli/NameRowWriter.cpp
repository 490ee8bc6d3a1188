/*
 * Writes one row per full name, as TSV or as a JSON array, in the output encoding chosen by --gbk.
 * WriteRow walks the columns once, in table order, and pushes each field into a RowSink. TsvSink
 * and JsonSink render those fields as GBK text into the writer's pending buffer. The writer
 * flushes that buffer to the stream every 64 KiB, converted to UTF-8 unless gbk is set. The
 * constructor writes the header or the opening bracket, each Write appends one row, and Finish
 * must be called once at the end to close the JSON array and report whether the stream took
 * everything.
 */
#include "NameRowWriter.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string_view>

#include "FortuneTables.h"
#include "NameAnalysis.h"
#include "NameJudge.h"
#include "NameSound.h"
#include "Sancai.h"

namespace vuvu {

namespace {

// 65536 bytes: rows gather in m_pending until at least this much is held, so output is written in
// large blocks rather than row by row.
constexpr std::size_t kFlushSize = 1 << 16;

// tsvName is the TSV header cell and jsonKey the object key; both are looked up by the index that
// WriteRow counts up.
struct Column {
    const char* tsvName; // GBK
    const char* jsonKey;
};

// The first seven are fixed: the name, its stroke counts, the five grids.
const Column kColumns[] = {
    {"姓名", "name"},
    {"笔画", "strokes"},
    {"天格", "heaven"},
    {"人格", "person"},
    {"地格", "earth"},
    {"总格", "total"},
    {"外格", "outer"},
    {"天格吉凶", "heaven_luck"},
    {"人格吉凶", "person_luck"},
    {"地格吉凶", "earth_luck"},
    {"总格吉凶", "total_luck"},
    {"外格吉凶", "outer_luck"},
    {"天格运", "heaven_tags"},
    {"人格运", "person_tags"},
    {"地格运", "earth_tags"},
    {"总格运", "total_tags"},
    {"外格运", "outer_tags"},
    {"劫数", "calamity"},
    {"五行", "elements"},
    {"拼音", "pinyin"},
    {"常用字", "common"},
    {"常用字序", "common_rank"},
    {"大吉数", "very_lucky"},
    {"合格", "passes"},
    {"带调拼音", "pinyin_tones"},
    {"平仄", "tone_pattern"},
    {"音律", "sound_marks"},
    {"三才", "sancai"},
    {"三才生克", "sancai_relations"},
    {"不宜字", "unnamed_chars"},
};
// 30 columns. WriteRow must emit exactly this many Field calls in this order, because JsonSink
// takes each key from the index and the TSV header is printed from the table.
constexpr std::size_t kColumnCount = sizeof kColumns / sizeof kColumns[0];

// After those, in the rows of names drawn from the classics.
const Column kSourceColumns[] = {
    {"出处", "source_line"},   {"出处作品", "source_work"}, {"篇名", "source_title"},
    {"作者", "source_author"}, {"出处数", "source_count"},
};
// The five source columns follow the 30 only when the writer was built with sourced; WriteRow adds
// them only when it is given a PoemLine.
constexpr std::size_t kSourceColumnCount = sizeof kSourceColumns / sizeof kSourceColumns[0];

// Indexes past the fixed columns continue into kSourceColumns, so valid indexes run from 0 to 34;
// index 30 is source_line.
const Column& ColumnAt(std::size_t column)
{
    return column < kColumnCount ? kColumns[column] : kSourceColumns[column - kColumnCount];
}

// Receives the fields of one row in column order; a field is one value or a list of values,
// and a value may be absent (JSON null, an empty TSV field).
class RowSink {
public:
    // Every row is a sequence of Field calls, each followed by one value or by a BeginList,
    // Item/value pairs and an EndList. The sinks track no state of their own and rely on this
    // order.
    virtual ~RowSink() = default;
    virtual void Field(std::size_t column) = 0;
    virtual void BeginList() = 0;
    // index counts from 0 within one list, and a sink writes its separator only before items after
    // the first. TSV joins with tsvSeparator (',' or ' '), while JSON always uses ", ".
    virtual void Item(std::size_t index, char tsvSeparator) = 0;
    virtual void EndList() = 0;
    virtual void Text(std::string_view gbk) = 0;
    virtual void Number(int n) = 0;
    virtual void Bool(bool b) = 0;
    virtual void Absent() = 0;
};

// column is the single counter for every Field call, so adding a column means adding it to
// kColumns at the same position as its Field call here. source is null for a plain row;
// sourceCount is written only with a source.
void WriteRow(RowSink& sink, const FullName& fullName, const PoemLine* source, std::size_t sourceCount)
{
    std::size_t length = fullName.Length();
    // A name has at most four characters, such as a compound surname with two given characters.
    // Only the first Length() slots are filled.
    const DictionaryEntry* name[4] = {};
    for (std::size_t i = 0; i < length; ++i)
        name[i] = &fullName.At(i);
    NameJudgement j = JudgeFullName(fullName);
    std::size_t column = 0;
    // A list of one value per character.
    auto perCharacter = [&](auto value) {
        sink.Field(column++);
        sink.BeginList();
        for (std::size_t i = 0; i < length; ++i) {
            sink.Item(i, ',');
            value(*name[i]);
        }
        sink.EndList();
    };
    // One field per grid; 外格 is absent for a single name.
    auto perGrid = [&](auto value) {
        // One field per entry of kGrids, so kGrids' order has to follow the heaven, person, earth,
        // total, outer order of the table. Outer is written as absent, not as a number, when the
        // judgement has no outer grid.
        for (Grid grid : kGrids) {
            sink.Field(column++);
            if (grid == Grid::Outer && !j.outerGrid)
                sink.Absent();
            else
                value(grid, GridValue(j.grids, grid));
        }
    };

    sink.Field(column++);
    sink.Text(fullName.Text());
    perCharacter([&](const DictionaryEntry& c) { sink.Number(c.strokes); });
    perGrid([&](Grid, int n) { sink.Number(n); });
    perGrid([&](Grid, int n) { sink.Text(LuckOf(n)); });
    perGrid([&](Grid grid, int n) {
        // Each tag without the blank that joins it to the next.
        std::string tags = ReportTagsOf(grid, n);
        sink.BeginList();
        // Splits the report's tag text at single blanks. For "A B" the items are "A" and "B"; an
        // empty tag text gives an empty list; a trailing blank adds no item because at then
        // reaches the end.
        for (std::size_t at = 0, index = 0; at < tags.size(); ++index) {
            std::size_t blank = std::min(tags.find(' ', at), tags.size());
            sink.Item(index, ' ');
            sink.Text(std::string_view(tags).substr(at, blank - at));
            at = blank + 1;
        }
        sink.EndList();
    });
    sink.Field(column++);
    sink.Text(j.calamity);
    perCharacter([&](const DictionaryEntry& c) { sink.Text(c.element); });
    perCharacter([&](const DictionaryEntry& c) { sink.Text(c.pinyin); });
    // common is yes or true for a character with a positive commonRank, and common_rank repeats
    // that rank or leaves it absent for characters outside the list.
    perCharacter([&](const DictionaryEntry& c) { sink.Bool(c.commonRank > 0); });
    perCharacter([&](const DictionaryEntry& c) {
        if (c.commonRank > 0)
            sink.Number(c.commonRank);
        else
            sink.Absent();
    });
    sink.Field(column++);
    sink.Number(j.veryLuckyGrids);
    sink.Field(column++);
    sink.Bool(j.passes);

    // pinyin_tones, tone_pattern and sound_marks all come from this one SoundOf result. readings
    // is indexed by character, like name[].
    NameSound sound = SoundOf(fullName);
    sink.Field(column++);
    sink.BeginList();
    for (std::size_t i = 0; i < length; ++i) {
        sink.Item(i, ',');
        sink.Text(sound.readings[i]);
    }
    sink.EndList();
    sink.Field(column++);
    sink.Text(TonePattern(sound));
    sink.Field(column++);
    sink.BeginList();
    std::size_t marks = 0;
    ForEachSoundMark(sound, [&](const char* mark) {
        sink.Item(marks++, ' ');
        sink.Text(mark);
    });
    sink.EndList();
    Sancai sancai = SancaiOf(j.grids);
    sink.Field(column++);
    sink.Text(SancaiText(sancai));
    sink.Field(column++);
    sink.BeginList();
    // Always exactly two relations, heaven on person and then person on earth, so this list has no
    // loop.
    sink.Item(0, ',');
    sink.Text(RelationText(sancai.heavenPerson));
    sink.Item(1, ',');
    sink.Text(RelationText(sancai.personEarth));
    sink.EndList();
    // The given characters that no one names a child with, each once, in name order; the
    // surname is the family's, not chosen.
    sink.Field(column++);
    sink.BeginList();
    std::size_t listed = 0;
    // given[1] is null for a single given character. It is also skipped when it is the same entry
    // as given[0], so a doubled character is listed once.
    for (std::size_t i = 0; i < 2; ++i) {
        const DictionaryEntry* c = fullName.given[i];
        if (c && c->unnamed && !(i == 1 && c == fullName.given[0])) {
            sink.Item(listed++, ',');
            sink.Text(c->character);
        }
    }
    sink.EndList();
    // Rows without a source end here with 30 fields, matching a header built without sourced.
    if (!source)
        return;
    for (std::string_view text : {source->line, source->work, source->title}) {
        sink.Field(column++);
        sink.Text(text);
    }
    sink.Field(column++);
    if (source->author.empty())
        sink.Absent();
    else
        sink.Text(source->author);
    sink.Field(column++);
    // The count of lines giving this name, narrowed to int for the sink.
    sink.Number(static_cast<int>(sourceCount));
}

// 16 bytes hold any int's decimal form, which is at most 11 characters with its sign, so to_chars
// cannot run out of room.
void AppendNumber(std::string& out, int n)
{
    char digits[16];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
}

// TSV rendering: fields separated by tabs, list items by the given separator, booleans as yes/no,
// and an absent value as an empty field. The line end is added by WriteOne.
class TsvSink : public RowSink {
public:
    explicit TsvSink(std::string& out) : m_out(out) {}
    void Field(std::size_t column) override
    {
        if (column > 0)
            m_out += '\t';
    }
    void BeginList() override {}
    void Item(std::size_t index, char tsvSeparator) override
    {
        if (index > 0)
            m_out += tsvSeparator;
    }
    void EndList() override {}
    void Text(std::string_view gbk) override { m_out += gbk; }
    void Number(int n) override { AppendNumber(m_out, n); }
    void Bool(bool b) override { m_out += b ? "yes" : "no"; }
    void Absent() override {}

private:
    std::string& m_out;
};

// JSON rendering: Field(0) opens the object and writes each key through Text, so keys are escaped
// like values. The closing brace and the separators between rows are added by WriteOne.
class JsonSink : public RowSink {
public:
    explicit JsonSink(std::string& out) : m_out(out) {}
    void Field(std::size_t column) override
    {
        m_out += column > 0 ? ", " : "{";
        Text(ColumnAt(column).jsonKey);
        m_out += ": ";
    }
    void BeginList() override { m_out += '['; }
    void Item(std::size_t index, char) override
    {
        if (index > 0)
            m_out += ", ";
    }
    void EndList() override { m_out += ']'; }
    // JSON's escapes on a GBK text: the second byte of a character is never taken for ASCII.
    void Text(std::string_view gbk) override
    {
        m_out += '"';
        for (std::size_t i = 0; i < gbk.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(gbk[i]);
            // A GBK lead byte (0x81 to 0xFE) and the byte after it are copied together. A trail
            // byte such as 0x5C, which reads as a backslash on its own, is therefore not escaped.
            // A lead byte in the last position falls through and is copied as it is.
            if (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) {
                m_out.append(gbk.substr(i, 2));
                ++i;
            } else if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += static_cast<char>(c);
            } else if (c < 0x20) {
                static const char kHex[] = "0123456789abcdef";
                m_out += "\\u00";
                m_out += kHex[c >> 4];
                m_out += kHex[c & 15];
            } else {
                m_out += static_cast<char>(c);
            }
        }
        m_out += '"';
    }
    void Number(int n) override { AppendNumber(m_out, n); }
    void Bool(bool b) override { m_out += b ? "true" : "false"; }
    void Absent() override { m_out += "null"; }

private:
    std::string& m_out;
};

} // namespace

// JSON output starts with "[" alone. TSV output starts with one header line, with the five source
// columns only when sourced is set. Either start waits in m_pending like the rows do.
NameRowWriter::NameRowWriter(std::ostream& out, RowFormat format, bool gbk, bool sourced)
    : m_out(out), m_format(format), m_gbk(gbk), m_sourced(sourced)
{
    if (m_format == RowFormat::Json) {
        m_pending += '[';
        return;
    }
    for (std::size_t c = 0; c < kColumnCount + (m_sourced ? kSourceColumnCount : 0); ++c) {
        m_pending += c > 0 ? "\t" : "";
        m_pending += ColumnAt(c).tsvName;
    }
    m_pending += '\n';
}

void NameRowWriter::Write(const DictionaryEntry& surname, const DictionaryEntry& given1, const DictionaryEntry* given2)
{
    FullName name;
    name.surname[0] = &surname;
    name.given[0] = &given1;
    name.given[1] = given2;
    Write(name);
}

void NameRowWriter::Write(const FullName& name) { WriteOne(name, nullptr, 0); }

void NameRowWriter::Write(const FullName& name, const PoemLine& line, std::size_t lineCount)
{
    WriteOne(name, &line, lineCount);
}

// Every row, from any of the three Write forms, goes through here: rendered into m_pending, then
// flushed once the buffer reaches kFlushSize.
void NameRowWriter::WriteOne(const FullName& name, const PoemLine* source, std::size_t sourceCount)
{
    if (m_format == RowFormat::Tsv) {
        TsvSink sink(m_pending);
        WriteRow(sink, name, source, sourceCount);
        m_pending += '\n';
    } else {
        // Each JSON object goes on its own line, preceded by a comma after the first object;
        // m_first tracks this and also tells Finish whether any row was written.
        m_pending += m_first ? "\n" : ",\n";
        JsonSink sink(m_pending);
        WriteRow(sink, name, source, sourceCount);
        m_pending += '}';
    }
    m_first = false;
    if (m_pending.size() >= kFlushSize)
        Flush();
}

// With no rows, JSON output is "[]" and a newline, while TSV output is the header alone. Returns
// false when the stream failed at any point, including on an earlier flush.
bool NameRowWriter::Finish()
{
    if (m_format == RowFormat::Json)
        m_pending += m_first ? "]\n" : "\n]\n";
    Flush();
    m_out.flush();
    return m_out.good();
}

// With gbk set the bytes go out as they are. Otherwise they are converted by m_utf8 into
// m_converted, which is cleared first so the same buffer is reused on every flush.
void NameRowWriter::Flush()
{
    if (m_gbk) {
        m_out << m_pending;
    } else {
        m_converted.clear();
        m_utf8.Append(m_converted, m_pending);
        m_out << m_converted;
    }
    m_pending.clear();
}

} // namespace vuvu
