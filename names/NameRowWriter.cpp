#include "NameRowWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

#include "FortuneTables.h"
#include "NameAnalysis.h"
#include "NameCautions.h"
#include "NameJudge.h"
#include "NameSound.h"
#include "Sancai.h"

namespace vuvu {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

struct ColumnName {
    const char* tsvName; // GBK
    const char* jsonKey;
};

// The first seven are fixed: the name, its stroke counts, the five grids.
const ColumnName kColumnNames[] = {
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
    {"性别倾向", "gender"},
    {"各字性别", "char_genders"},
    {"寓意", "meanings"},
    {"提醒", "cautions"},
};
constexpr std::size_t kColumnCount = sizeof kColumnNames / sizeof kColumnNames[0];

// After those, in the rows of names drawn from the classics.
const ColumnName kSourceColumns[] = {
    {"出处", "source_line"},   {"出处作品", "source_work"}, {"篇名", "source_title"},
    {"作者", "source_author"}, {"出处数", "source_count"},
};
constexpr std::size_t kSourceColumnCount = sizeof kSourceColumns / sizeof kSourceColumns[0];

const ColumnName& ColumnAt(std::size_t column)
{
    return column < kColumnCount ? kColumnNames[column] : kSourceColumns[column - kColumnCount];
}

// The grid of columns 2 to 16: the numbers, the luck classes, the tags, five each.
Grid GridOfColumn(std::size_t column) { return kGrids[(column - 2) % 5]; }

// A grid's field; 外格 is absent for a name that has none.
template <typename Value> void GridField(RowSink& sink, const NameJudgement& j, std::size_t column, Value value)
{
    Grid grid = GridOfColumn(column);
    if (grid == Grid::Outer && !j.outerGrid)
        sink.Absent();
    else
        value(grid, GridValue(j.grids, grid));
}

void GridNumber(RowSink& sink, const NameJudgement& j, std::size_t column)
{
    GridField(sink, j, column, [&](Grid, int n) { sink.Number(n); });
}

void GridLuck(RowSink& sink, const NameJudgement& j, std::size_t column)
{
    GridField(sink, j, column, [&](Grid, int n) { sink.Text(LuckOf(n)); });
}

void GridTags(RowSink& sink, const NameJudgement& j, std::size_t column)
{
    GridField(sink, j, column, [&](Grid grid, int n) {
        // Each tag without the blank that joins it to the next.
        std::string tags = ReportTagsOf(grid, n);
        sink.BeginList();
        for (std::size_t at = 0, index = 0; at < tags.size(); ++index) {
            std::size_t blank = std::min(tags.find(' ', at), tags.size());
            sink.Item(index, ' ');
            sink.Text(std::string_view(tags).substr(at, blank - at));
            at = blank + 1;
        }
        sink.EndList();
    });
}

void SancaiRelations(RowSink& sink, const NameJudgement& j, std::size_t)
{
    Sancai sancai = SancaiOf(j.grids);
    sink.BeginList();
    sink.Item(0, ',');
    sink.Text(RelationText(sancai.heavenPerson));
    sink.Item(1, ',');
    sink.Text(RelationText(sancai.personEarth));
    sink.EndList();
}

using Kind = RowColumns::Kind;
using Facts = CharacterFacts;
using Judged = NameJudgement;

RowColumns::Column Grids(void (*grids)(RowSink&, const NameJudgement&, std::size_t))
{
    return {Kind::Grids, grids, nullptr, nullptr};
}
RowColumns::Column Each(void (*each)(RowSink&, const CharacterFacts&))
{
    return {Kind::PerCharacter, nullptr, each, nullptr};
}
RowColumns::Column Joined(std::string_view (*piece)(const CharacterFacts&))
{
    return {Kind::Joined, nullptr, nullptr, piece};
}

// The name's own characters, joined.
RowColumns::Column NameJoined(std::string_view (*piece)(const CharacterFacts&))
{
    RowColumns::Column column = Joined(piece);
    column.name = true;
    return column;
}

// What each column holds, in the order of kColumnNames.
const RowColumns::Column kColumns[] = {
    NameJoined([](const Facts& c) { return c.shown; }),
    Each([](RowSink& sink, const Facts& c) { sink.Number(c.entry->strokes); }),
    Grids(GridNumber),
    Grids(GridNumber),
    Grids(GridNumber),
    Grids(GridNumber),
    Grids(GridNumber),
    Grids(GridLuck),
    Grids(GridLuck),
    Grids(GridLuck),
    Grids(GridLuck),
    Grids(GridLuck),
    Grids(GridTags),
    Grids(GridTags),
    Grids(GridTags),
    Grids(GridTags),
    Grids(GridTags),
    Grids([](RowSink& sink, const Judged& j, std::size_t) { sink.Text(j.calamity); }),
    Each([](RowSink& sink, const Facts& c) { sink.Text(c.entry->element); }),
    Each([](RowSink& sink, const Facts& c) { sink.Text(c.entry->pinyin); }),
    Each([](RowSink& sink, const Facts& c) { sink.Bool(c.entry->commonRank > 0); }),
    Each([](RowSink& sink, const Facts& c) {
        if (c.entry->commonRank > 0)
            sink.Number(c.entry->commonRank);
        else
            sink.Absent();
    }),
    Grids([](RowSink& sink, const Judged& j, std::size_t) { sink.Number(j.veryLuckyGrids); }),
    Grids([](RowSink& sink, const Judged& j, std::size_t) { sink.Bool(j.passes); }),
    Each([](RowSink& sink, const Facts& c) { sink.Text(c.reading); }),
    Joined([](const Facts& c) { return std::string_view(ToneClass(c.syllable.tone)); }),
    {Kind::Sound, nullptr, nullptr, nullptr},
    Grids([](RowSink& sink, const Judged& j, std::size_t) { sink.Text(SancaiText(SancaiOf(j.grids))); }),
    Grids(SancaiRelations),
    // The given characters that no one names a child with, each once, in name order; the
    // surname is the family's, not chosen.
    {Kind::Listed, nullptr, [](RowSink& sink, const Facts& c) { sink.Text(c.shown); }, nullptr,
     [](const Facts& c) { return c.entry->Unfit(); }, nullptr, nullptr, true},
    {Kind::Lean, nullptr, nullptr, nullptr},
    {Kind::Given, nullptr, [](RowSink& sink, const Facts& c) { sink.Text(NameGenderText(c.entry->gender)); }, nullptr},
    {Kind::Given, nullptr,
     [](RowSink& sink, const Facts& c) {
         if (c.entry->meaning.empty())
             sink.Absent();
         else
             sink.Text(c.entry->meaning);
     },
     nullptr},
    {Kind::Whole, nullptr, nullptr, nullptr, nullptr,
     [](RowSink& sink, const FullName& name) {
         std::vector<std::string> cautions;
         NameCautions::BuiltIn().Collect(name, cautions);
         sink.BeginList();
         for (std::size_t i = 0; i < cautions.size(); ++i) {
             sink.Item(i, ',');
             sink.Text(cautions[i]);
         }
         sink.EndList();
     },
     [](const FullName& name) { return !NameCautions::BuiltIn().Any(name); }},
};
static_assert(sizeof kColumns / sizeof kColumns[0] == kColumnCount, "a name and a value for every column");
const RowColumns kRowColumns = {kColumns, kColumnCount};

void AppendNumber(std::string& out, int n)
{
    char digits[16];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
}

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

std::unique_ptr<RowSink> MakeTsvSink(std::string& out) { return std::make_unique<TsvSink>(out); }
std::unique_ptr<RowSink> MakeJsonSink(std::string& out) { return std::make_unique<JsonSink>(out); }

} // namespace

NameRowWriter::NameRowWriter(std::ostream& out, RowFormat format, bool gbk, bool sourced,
                             const CountedCharacters* written)
    : m_out(out), m_format(format), m_gbk(gbk), m_sourced(sourced), m_written(written),
      m_pieces(kRowColumns, format == RowFormat::Json ? MakeJsonSink : MakeTsvSink, gbk, written)
{
    std::string header;
    if (m_format == RowFormat::Json) {
        header += '[';
    } else {
        for (std::size_t c = 0; c < kColumnCount + (m_sourced ? kSourceColumnCount : 0); ++c) {
            header += c > 0 ? "\t" : "";
            header += ColumnAt(c).tsvName;
        }
        header += '\n';
    }
    if (m_written)
        header = m_written->Written(header);
    std::string encoded;
    if (m_gbk)
        encoded = header;
    else
        m_utf8.Append(encoded, header);
    Put(encoded);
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

void NameRowWriter::WriteOne(const FullName& name, const PoemLine* source, std::size_t sourceCount)
{
    // A sourced row's own fields, few rows of them: written through a sink each time.
    std::string sourced;
    if (source) {
        std::string gbk;
        std::unique_ptr<RowSink> sink = m_format == RowFormat::Json ? MakeJsonSink(gbk) : MakeTsvSink(gbk);
        std::size_t column = kColumnCount;
        for (std::string_view text : {source->line, source->work, source->title}) {
            sink->Field(column++);
            sink->Text(text);
        }
        sink->Field(column++);
        if (source->author.empty())
            sink->Absent();
        else
            sink->Text(source->author);
        sink->Field(column++);
        sink->Number(static_cast<int>(sourceCount));
        if (m_written)
            gbk = m_written->Written(gbk);
        if (m_gbk)
            sourced = gbk;
        else
            m_utf8.Append(sourced, gbk);
    }
    bool json = m_format == RowFormat::Json;
    std::string_view before = json ? (m_first ? "\n" : ",\n") : "", after = json ? "}" : "\n";
    m_rowPieces.clear();
    std::size_t length = m_pieces.Collect(name, m_rowPieces) + sourced.size();
    char* at = Room(before.size() + length + after.size() + RowPieces::kSlack);
    at = std::copy(before.begin(), before.end(), at);
    for (std::string_view piece : m_rowPieces) {
        // Most pieces are short: a copy of a fixed length, the slack included, takes no call.
        if (piece.size() <= RowPieces::kSlack)
            std::memcpy(at, piece.data(), RowPieces::kSlack);
        else
            std::memcpy(at, piece.data(), piece.size());
        at += piece.size();
    }
    at = std::copy(sourced.begin(), sourced.end(), at);
    at = std::copy(after.begin(), after.end(), at);
    m_used = static_cast<std::size_t>(at - m_buffer.data());
    m_first = false;
}

bool NameRowWriter::Finish()
{
    if (m_format == RowFormat::Json)
        Put(m_first ? "]\n" : "\n]\n");
    Flush();
    m_out.flush();
    return m_out.good();
}

void NameRowWriter::Flush()
{
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_used));
    m_used = 0;
}

char* NameRowWriter::Room(std::size_t length)
{
    if (m_used + length > m_buffer.size()) {
        Flush();
        if (length > m_buffer.size())
            m_buffer.resize(std::max(length, kFlushSize));
    }
    return m_buffer.data() + m_used;
}

void NameRowWriter::Put(std::string_view text)
{
    std::memcpy(Room(text.size()), text.data(), text.size());
    m_used += text.size();
}

} // namespace vuvu
