/*
 * Writes search results as TSV lines or as a JSON array of objects. A constant column table gives
 * each column's TSV name, JSON key, kind and renderer. m_pieces, built on that table and a sink
 * maker (TsvSink or JsonSink), collects a row's text pieces. NameRowWriter copies those pieces,
 * and the sourced rows' own fields, into one buffer that it flushes to the stream when full and at
 * Finish. Texts are built as GBK and pass through m_utf8 unless gbk is asked for. The constructor
 * writes the header, each Write writes one row, and Finish closes the output.
 */
#include "NameRowWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

#include "CharacterCommonness.h"
#include "CharacterLines.h"
#include "FortuneTables.h"
#include "NameAnalysis.h"
#include "NameCautions.h"
#include "NameJudge.h"
#include "NameSound.h"
#include "Romanized.h"
#include "Sancai.h"
#include "StandardCharacters.h"

namespace vuvu {

namespace {

// The smallest size Room gives the buffer when it has to grow it.
constexpr std::size_t kFlushSize = 1 << 16;

// The grid of columns 2 to 16: the numbers, the luck classes, the tags, five each.
Grid GridOfColumn(std::size_t column) { return kGrids[(column - 2) % 5]; }

// A grid's field; 外格 is absent for a name that has none.
template <typename Value> void GridField(RowSink& sink, const NameJudgement& j, std::size_t column, Value value)
{
    // Maps columns 2 to 16 onto kGrids in groups of five: column 9 gives (9 - 2) % 5 = 2, the same
    // grid as column 4.
    Grid grid = GridOfColumn(column);
    // A name without a 外格 gets an absent field for it: empty in TSV, null in JSON.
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
        // Splits on single blanks: "A B" gives the items A and B, and an empty string gives an
        // empty list. find's npos is cut to the string's size, so the last tag runs to the end.
        for (std::size_t at = 0, index = 0; at < tags.size(); ++index) {
            std::size_t blank = std::min(tags.find(' ', at), tags.size());
            // Item puts a separator before every item but the first: a blank in TSV, ", " in JSON.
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
    // Always two items, 天格 to 人格 and then 人格 to 地格, with a comma between them in TSV.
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
using Column = RowColumns::Column;

void Strokes(RowSink& sink, const Facts& c) { sink.Number(c.entry->strokes); }
void Calamity(RowSink& sink, const Judged& j, std::size_t) { sink.Text(j.calamity); }
void Element(RowSink& sink, const Facts& c) { sink.Text(c.entry->element); }
void Pinyin(RowSink& sink, const Facts& c) { sink.Text(c.entry->pinyin); }
void Common(RowSink& sink, const Facts& c) { sink.Bool(c.entry->commonRank > 0); }
void CommonRank(RowSink& sink, const Facts& c)
{
    // A rank of 0 or below means the character is outside the common list, and it is written as
    // absent.
    if (c.entry->commonRank > 0)
        sink.Number(c.entry->commonRank);
    else
        sink.Absent();
}
void VeryLucky(RowSink& sink, const Judged& j, std::size_t) { sink.Number(j.veryLuckyGrids); }
void Passes(RowSink& sink, const Judged& j, std::size_t) { sink.Bool(j.passes); }
void Reading(RowSink& sink, const Facts& c) { sink.Text(c.reading); }
std::string_view TonePiece(const Facts& c) { return ToneClass(c.syllable.tone); }
void SancaiElements(RowSink& sink, const Judged& j, std::size_t) { sink.Text(SancaiText(SancaiOf(j.grids))); }
void Shown(RowSink& sink, const Facts& c) { sink.Text(c.shown); }
bool Unfit(const Facts& c) { return c.entry->Unfit(); }
void Gender(RowSink& sink, const Facts& c) { sink.Text(NameGenderText(c.entry->gender)); }
void Meaning(RowSink& sink, const Facts& c)
{
    if (c.entry->meaning.empty())
        sink.Absent();
    else
        sink.Text(c.entry->meaning);
}
void StandardLevel(RowSink& sink, const Facts& c)
{
    // Any level not above 0 is written as absent.
    if (int level = StandardCharacters::BuiltIn().LevelOf(c.entry->character); level > 0)
        sink.Number(level);
    else
        sink.Absent();
}
void CharCommonness(RowSink& sink, const Facts& c)
{
    sink.Text(CharacterCommonness::Text(CharacterCommonness::BuiltIn().Of(c.entry->character)));
}
void Cautions(RowSink& sink, const FullName& name)
{
    std::vector<std::string> cautions;
    // A fresh vector for each row, written as a comma-separated list in TSV.
    NameCautions::BuiltIn().Collect(name, cautions);
    sink.BeginList();
    for (std::size_t i = 0; i < cautions.size(); ++i) {
        sink.Item(i, ',');
        sink.Text(cautions[i]);
    }
    sink.EndList();
}
bool NoCautions(const FullName& name) { return !NameCautions::BuiltIn().Any(name); }
void Jyutping(RowSink& sink, const Facts& c)
{
    if (c.jyutping.empty())
        sink.Absent();
    else
        sink.Text(c.jyutping);
}
void Gloss(RowSink& sink, const Facts& c)
{
    std::string_view gloss = CharacterLines::Glosses().Of(c.entry->character);
    if (gloss.empty())
        sink.Absent();
    else
        sink.Text(gloss);
}
// A syllable no system can spell (a character without a Cantonese reading) stands as ?.
std::string Spelled(const Facts& c, std::size_t spelling)
{
    std::string spelled;
    switch (static_cast<RomanSystem>(spelling)) {
    // Pinyin and Wade-Giles spell from the tone-marked reading, Hong Kong from jyutping. An empty
    // jyutping therefore gives an empty spelling, and so "?".
    case RomanSystem::Pinyin: spelled = PassportPinyin(c.reading); break;
    case RomanSystem::HongKong: spelled = HongKongSpelling(c.jyutping); break;
    case RomanSystem::WadeGiles: spelled = WadeGiles(c.reading); break;
    }
    return spelled.empty() ? "?" : spelled;
}
std::string SpelledSurname(const Facts* surname, std::size_t count, std::size_t spelling)
{
    auto system = static_cast<RomanSystem>(spelling);
    // For Hong Kong, a customary spelling of the whole surname, looked up by its characters joined
    // together, replaces the per-character spelling when one is known.
    if (system == RomanSystem::HongKong) {
        std::string key;
        for (std::size_t i = 0; i < count; ++i)
            key += surname[i].entry->character;
        if (const char* customary = CustomaryHongKongSurname(key))
            return customary;
    }
    std::string spelled;
    for (std::size_t i = 0; i < count; ++i)
        spelled += std::string(i > 0 ? RomanJoin(system, RomanJoint::InSurname) : "") + Spelled(surname[i], spelling);
    return spelled;
}
std::string_view SpelledJoint(std::size_t spelling, bool second)
{
    // The joint between the two given characters when second is set; otherwise the joint after the
    // surname.
    return RomanJoin(static_cast<RomanSystem>(spelling), second ? RomanJoint::InGiven : RomanJoint::AfterSurname);
}

// The row's columns in order, each with its TSV name, JSON key, kind and renderer: the name, its
// stroke counts, the five grids' numbers, luck classes and tags (columns 2 to 16, as GridOfColumn
// reads them), and the rest; last the sourced rows' own, which NameRowWriter writes itself.
// clang-format off
// A column a line, so that the table reads as one.
constexpr Column kColumns[] = {
    {.tsvName = "姓名", .jsonKey = "name", .kind = Kind::Joined, .piece = [](const Facts& c) { return c.shown; }, .name = true},
    {.tsvName = "笔画", .jsonKey = "strokes", .kind = Kind::PerCharacter, .each = Strokes},
    {.tsvName = "天格", .jsonKey = "heaven", .kind = Kind::Grids, .grids = GridNumber},
    {.tsvName = "人格", .jsonKey = "person", .kind = Kind::Grids, .grids = GridNumber},
    {.tsvName = "地格", .jsonKey = "earth", .kind = Kind::Grids, .grids = GridNumber},
    {.tsvName = "总格", .jsonKey = "total", .kind = Kind::Grids, .grids = GridNumber},
    {.tsvName = "外格", .jsonKey = "outer", .kind = Kind::Grids, .grids = GridNumber},
    {.tsvName = "天格吉凶", .jsonKey = "heaven_luck", .kind = Kind::Grids, .grids = GridLuck},
    {.tsvName = "人格吉凶", .jsonKey = "person_luck", .kind = Kind::Grids, .grids = GridLuck},
    {.tsvName = "地格吉凶", .jsonKey = "earth_luck", .kind = Kind::Grids, .grids = GridLuck},
    {.tsvName = "总格吉凶", .jsonKey = "total_luck", .kind = Kind::Grids, .grids = GridLuck},
    {.tsvName = "外格吉凶", .jsonKey = "outer_luck", .kind = Kind::Grids, .grids = GridLuck},
    {.tsvName = "天格运", .jsonKey = "heaven_tags", .kind = Kind::Grids, .grids = GridTags},
    {.tsvName = "人格运", .jsonKey = "person_tags", .kind = Kind::Grids, .grids = GridTags},
    {.tsvName = "地格运", .jsonKey = "earth_tags", .kind = Kind::Grids, .grids = GridTags},
    {.tsvName = "总格运", .jsonKey = "total_tags", .kind = Kind::Grids, .grids = GridTags},
    {.tsvName = "外格运", .jsonKey = "outer_tags", .kind = Kind::Grids, .grids = GridTags},
    {.tsvName = "劫数", .jsonKey = "calamity", .kind = Kind::Grids, .grids = Calamity},
    {.tsvName = "五行", .jsonKey = "elements", .kind = Kind::PerCharacter, .each = Element},
    {.tsvName = "拼音", .jsonKey = "pinyin", .kind = Kind::PerCharacter, .each = Pinyin},
    {.tsvName = "常用字", .jsonKey = "common", .kind = Kind::PerCharacter, .each = Common},
    {.tsvName = "常用字序", .jsonKey = "common_rank", .kind = Kind::PerCharacter, .each = CommonRank},
    {.tsvName = "大吉数", .jsonKey = "very_lucky", .kind = Kind::Grids, .grids = VeryLucky},
    {.tsvName = "合格", .jsonKey = "passes", .kind = Kind::Grids, .grids = Passes},
    {.tsvName = "带调拼音", .jsonKey = "pinyin_tones", .kind = Kind::PerCharacter, .each = Reading},
    {.tsvName = "平仄", .jsonKey = "tone_pattern", .kind = Kind::Joined, .piece = TonePiece},
    {.tsvName = "音律", .jsonKey = "sound_marks", .kind = Kind::Sound},
    {.tsvName = "三才", .jsonKey = "sancai", .kind = Kind::Grids, .grids = SancaiElements},
    {.tsvName = "三才生克", .jsonKey = "sancai_relations", .kind = Kind::Grids, .grids = SancaiRelations},
    // The given characters that no one names a child with, each once, in name order; the
    // surname is the family's, not chosen.
    {.tsvName = "不宜字", .jsonKey = "unnamed_chars", .kind = Kind::Listed, .each = Shown, .listed = Unfit, .name = true},
    {.tsvName = "性别倾向", .jsonKey = "gender", .kind = Kind::Lean},
    {.tsvName = "各字性别", .jsonKey = "char_genders", .kind = Kind::Given, .each = Gender},
    {.tsvName = "寓意", .jsonKey = "meanings", .kind = Kind::Given, .each = Meaning},
    // 1, 2 or 3 for the national list's 一级, 二级, 三级; null outside it.
    {.tsvName = "规范字级", .jsonKey = "standard_levels", .kind = Kind::Given, .each = StandardLevel},
    // 常见, 较常见 or 少见 in real given names, with the shares of both sexes' and each sex's.
    {.tsvName = "字频", .jsonKey = "char_commonness", .kind = Kind::Given, .each = CharCommonness},
    {.tsvName = "提醒", .jsonKey = "cautions", .kind = Kind::Whole, .whole = Cautions, .empty = NoCautions},
    {.tsvName = "粤拼", .jsonKey = "jyutping", .kind = Kind::PerCharacter, .each = Jyutping},
    // 汉语拼音, 香港, 威妥玛, in the order of RomanSystem.
    {.tsvName = "罗马字", .jsonKey = "romanized", .kind = Kind::Spelled, .spellings = kRomanSystems, .spelledSurname = SpelledSurname, .spelled = Spelled, .joint = SpelledJoint},
    // A gloss holds commas: TSV parts the characters' by |.
    {.tsvName = "英文释义", .jsonKey = "glosses", .kind = Kind::PerCharacter, .each = Gloss, .separator = '|'},
    // The rows of names drawn from the classics: the line, its work, title and author, and how
    // many lines give the name.
    {.tsvName = "出处", .jsonKey = "source_line", .kind = Kind::Source},
    {.tsvName = "出处作品", .jsonKey = "source_work", .kind = Kind::Source},
    {.tsvName = "篇名", .jsonKey = "source_title", .kind = Kind::Source},
    {.tsvName = "作者", .jsonKey = "source_author", .kind = Kind::Source},
    {.tsvName = "出处数", .jsonKey = "source_count", .kind = Kind::Source},
};
// clang-format on
constexpr std::size_t kAllColumns = sizeof kColumns / sizeof kColumns[0];
// The five Kind::Source rows at the end of kColumns. kColumnCount leaves them out, so every row's
// shared pieces stop before them.
constexpr std::size_t kSourceColumnCount = 5;
constexpr std::size_t kColumnCount = kAllColumns - kSourceColumnCount; // every row's

constexpr bool SourceColumnsLast()
{
    // True only when each column is a Source column exactly when it lies among the last five.
    for (std::size_t c = 0; c < kAllColumns; ++c)
        if ((kColumns[c].kind == Kind::Source) != (c >= kColumnCount))
            return false;
    return true;
}
static_assert(SourceColumnsLast(), "the sourced rows' own columns stand last");

// The shared columns only; WriteOne adds the source fields itself.
const RowColumns kRowColumns = {kColumns, kColumnCount};

const Column& ColumnAt(std::size_t column) { return kColumns[column]; }

void AppendNumber(std::string& out, int n)
{
    // Room for the 11 characters of the longest 32-bit int, sign included.
    char digits[16];
    out.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
}

class TsvSink : public RowSink {
public:
    explicit TsvSink(std::string& out) : m_out(out) {}
    void Field(std::size_t column) override
    {
        // Tabs separate fields, and a row's first field has none before it.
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
    // An absent value leaves the field empty between its tabs.
    void Absent() override {}

private:
    std::string& m_out;
};

class JsonSink : public RowSink {
public:
    explicit JsonSink(std::string& out) : m_out(out) {}
    void Field(std::size_t column) override
    {
        // Column 0 opens the row's object; the writer adds the closing brace after the last field.
        m_out += column > 0 ? ", " : "{";
        // The key goes through Text, so it is quoted and escaped like any value.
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
            // A lead byte at the very end has no partner, so it falls through to the plain
            // branches and is copied as it is.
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

// The one signature from which both the writer's pieces and WriteOne's per-row sinks are built.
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
        // Source column names appear only for a sourced writer, matching the rows that WriteOne
        // writes with source fields.
        for (std::size_t c = 0; c < kColumnCount + (m_sourced ? kSourceColumnCount : 0); ++c) {
            header += c > 0 ? "\t" : "";
            header += ColumnAt(c).tsvName;
        }
        header += '\n';
    }
    // When written is given, the header passes through its Written, as each row's source fields
    // do.
    if (m_written)
        header = m_written->Written(header);
    std::string encoded;
    // The header is built in GBK; it is copied as it is for GBK output and appended through m_utf8
    // otherwise.
    if (m_gbk)
        encoded = header;
    else
        m_utf8.Append(encoded, header);
    Put(encoded);
}

void NameRowWriter::Write(const DictionaryEntry& surname, const DictionaryEntry& given1, const DictionaryEntry* given2)
{
    FullName name;
    // A name with a single surname character, and given2 as its second given character.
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
    // The source fields go through a fresh sink into a separate string so they can follow the
    // shared pieces. Numbering from kColumnCount makes the JSON sink start with ", " and the right
    // keys, not a new brace.
    if (source) {
        std::string gbk;
        std::unique_ptr<RowSink> sink = m_format == RowFormat::Json ? MakeJsonSink(gbk) : MakeTsvSink(gbk);
        std::size_t column = kColumnCount;
        for (std::string_view text : {source->line, source->work, source->title}) {
            sink->Field(column++);
            sink->Text(text);
        }
        sink->Field(column++);
        // An empty author is absent: null in JSON, an empty field in TSV.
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
    // In JSON, the first row starts on a new line after the header's bracket, and later rows start
    // with ",\n" to separate array elements. A TSV row ends with a newline, a JSON row with the
    // brace that Field(0) opened.
    std::string_view before = json ? (m_first ? "\n" : ",\n") : "", after = json ? "}" : "\n";
    m_rowPieces.clear();
    // Collect fills m_rowPieces and returns their total length, so the whole row's size is known
    // before any byte is copied.
    std::size_t length = m_pieces.Collect(name, m_rowPieces) + sourced.size();
    // One reservation for the whole row means a row is never split across a flush. The extra
    // kSlack leaves room for the fixed-length copies below to run past the last piece.
    char* at = Room(before.size() + length + after.size() + RowPieces::kSlack);
    at = std::copy(before.begin(), before.end(), at);
    for (std::string_view piece : m_rowPieces) {
        // Most pieces are short: a copy of a fixed length, the slack included, takes no call.
        if (piece.size() <= RowPieces::kSlack)
            std::memcpy(at, piece.data(), RowPieces::kSlack);
        else
            std::memcpy(at, piece.data(), piece.size());
        // Only the piece's true length advances the pointer, so the slack bytes copied past it are
        // overwritten by what follows.
        at += piece.size();
    }
    at = std::copy(sourced.begin(), sourced.end(), at);
    at = std::copy(after.begin(), after.end(), at);
    // m_used is set from the pointer rather than through Put, because the bytes were written in
    // place.
    m_used = static_cast<std::size_t>(at - m_buffer.data());
    m_first = false;
}

std::string NameRowWriter::Object(const FullName& name)
{
    m_rowPieces.clear();
    std::string object;
    // One row's pieces plus the closing brace, returned instead of buffered; the + 1 reserves room
    // for that brace.
    object.reserve(m_pieces.Collect(name, m_rowPieces) + 1);
    for (std::string_view piece : m_rowPieces)
        object += piece;
    return object + "}";
}

bool NameRowWriter::Finish()
{
    if (m_format == RowFormat::Json)
        Put(m_first ? "]\n" : "\n]\n");
    Flush();
    m_out.flush();
    // Reports whether the stream took every byte, since the writes of earlier flushes are not
    // checked one by one.
    return m_out.good();
}

void NameRowWriter::Flush()
{
    // Writes out what the buffer holds and empties it; the buffer keeps its size.
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_used));
    m_used = 0;
}

char* NameRowWriter::Room(std::size_t length)
{
    // Flushes only when the request does not fit after what is held. It then grows the buffer only
    // if the request alone is larger, and to at least kFlushSize. A 100-byte request with 65500 of
    // 65536 bytes used flushes and reuses the same buffer.
    if (m_used + length > m_buffer.size()) {
        Flush();
        if (length > m_buffer.size())
            m_buffer.resize(std::max(length, kFlushSize));
    }
    // Returns the next free byte; callers advance m_used themselves once they have written.
    return m_buffer.data() + m_used;
}

void NameRowWriter::Put(std::string_view text)
{
    // Room may flush, so the pointer is taken only after it returns, and m_used is advanced
    // afterwards.
    std::memcpy(Room(text.size()), text.data(), text.size());
    m_used += text.size();
}

} // namespace vuvu
