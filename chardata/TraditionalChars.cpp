/*
 * Parses the traditional characters' text, or wraps build-time tables of offsets into it, and
 * answers for each GBK character: its entry, its dictionary counterpart, its readings and its
 * written form. One signed number per slot ties both kinds of line together: positive values index
 * the entries and negative values the forms. The text constructor fills owned vectors and points
 * spans at them, which is why copying is deleted; the table constructor builds its entries on
 * first use. The given text and its version live in function statics, and BuiltIn rebuilds its
 * instance whenever the version changes.
 */
#include "TraditionalChars.h"

#include <utility>

#include "BuiltInTables.h"
#include "GbkSlot.h"
#include "TextLines.h"

namespace vuvu {

namespace {

std::string& GivenText()
{
    static std::string text;
    return text;
}

unsigned& Version()
{
    // 0 means the built-in text is in use; each UseTraditionalCharsText call adds one, which
    // BuiltIn here and ToneReadings::BuiltIn compare with their own copies to know when to read
    // again.
    static unsigned version = 0;
    return version;
}

// The text up to the next blank (or the end), and `at` past that blank.
std::string_view NextField(std::string_view line, std::size_t& at)
{
    std::size_t blank = line.find(' ', at);
    if (blank == std::string_view::npos)
        blank = line.size();
    std::string_view field = line.substr(at, blank - at);
    // May end one past the line's size, which is why callers check `at < line.size()` before the
    // next field.
    at = blank + 1;
    return field;
}

// A count of one or two digits, or 0.
int Count(std::string_view digits)
{
    if (digits.empty() || digits.size() > 2)
        return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The token's element and readings, 陳(金)(chen、zhen); false when it is not written so.
bool ReadToken(std::string_view token, DictionaryEntry& entry)
{
    // For 陳(金)(chen、zhen): '(' is at byte 2 and close = 5, so the element is bytes 3 and 4 and the
    // pinyin runs from byte 7 up to the last ')'.
    std::size_t close = token.find(')', 3);
    if (token.size() < 7 || token[2] != '(' || close == std::string_view::npos || close + 1 >= token.size() ||
        token[close + 1] != '(' || token.back() != ')')
        return false;
    entry.element = token.substr(3, close - 3);
    entry.pinyin = token.substr(close + 2, token.size() - close - 3);
    return !entry.element.empty() && !entry.pinyin.empty();
}

} // namespace

std::string_view TraditionalCharsText()
{
    if (Version() > 0)
        return GivenText();
    return {g_szTraditionalChars, g_nTraditionalCharsLength};
}

void UseTraditionalCharsText(std::string text)
{
    GivenText() = std::move(text);
    ++Version();
}

unsigned TraditionalCharsTextVersion() { return Version(); }

TraditionalChars::TraditionalChars(std::string_view text, const CharacterIndex& dictionary)
    : m_ownSlots(kGbkSlotCount, 0)
{
    ForEachTextLine(text, [&](std::string_view line) {
        std::size_t slot = GbkSlotOf(line.substr(0, 2));
        // The first line for a slot wins, and a line under 5 bytes can hold neither kind.
        if (slot == kGbkSlotCount || m_ownSlots[slot] != 0 || line.size() < 5)
            return;
        std::size_t at = 0;
        if (line[2] == ' ') {
            at = 3;
            int strokes = Count(NextField(line, at));
            std::string_view form = at < line.size() ? NextField(line, at) : std::string_view();
            std::string_view mark = at < line.size() ? NextField(line, at) : std::string_view();
            // A form line needs a nonzero count and a two-byte GBK form, and its mark may only be
            // absent or "own".
            if (strokes == 0 || GbkSlotOf(form) == kGbkSlotCount || (!mark.empty() && mark != "own"))
                return;
            m_ownForms.push_back({strokes, form, mark == "own"});
            // Negative values index the forms: the first form is stored as −1.
            m_ownSlots[slot] = static_cast<std::int16_t>(-static_cast<int>(m_ownForms.size()));
            return;
        }
        DictionaryEntry entry{};
        entry.character = line.substr(0, 2);
        entry.token = NextField(line, at);
        entry.strokes = at < line.size() ? Count(NextField(line, at)) : 0;
        std::string_view counterpart = at < line.size() ? NextField(line, at) : std::string_view();
        // A line is dropped when its token is not written as element and readings, when its count
        // is 0 or when it has no counterpart field. A counterpart missing from the dictionary
        // still keeps the line, with null in its place.
        if (!ReadToken(entry.token, entry) || entry.strokes == 0 || counterpart.empty())
            return;
        const DictionaryEntry* stands = counterpart == "-" ? nullptr : dictionary.Find(counterpart);
        if (stands) {
            entry.commonRank = stands->commonRank;
            entry.nameUse = stands->nameUse;
            entry.gender = stands->gender;
            entry.standing = stands->standing;
            entry.nameReadings = stands->nameReadings;
            entry.meaning = stands->meaning;
            entry.era = stands->era;
        }
        m_ownEntries.push_back(entry);
        m_ownCounterparts.push_back(stands);
        // Whatever follows the counterpart field: the tone-marked readings, possibly none.
        m_ownReadings.push_back(at < line.size() ? line.substr(at) : std::string_view());
        m_ownSlots[slot] = static_cast<std::int16_t>(m_ownEntries.size());
    });
    // From here on the spans read the vectors, as the table constructor's spans read the tables.
    m_entries = m_ownEntries;
    m_counterparts = m_ownCounterparts;
    m_readings = m_ownReadings;
    m_forms = m_ownForms;
    m_slots = m_ownSlots;
}

TraditionalChars::TraditionalChars(std::string_view text, const CharacterIndex& dictionary,
                                   std::span<const TraditionalRow> rows, std::span<const FormRow> forms,
                                   std::span<const std::int16_t> slots)
    : m_text(text), m_dictionary(&dictionary), m_rows(rows), m_formRows(forms), m_slots(slots)
{
}

void TraditionalChars::MakeEntries() const
{
    m_ownEntries.reserve(m_rows.size());
    for (const TraditionalRow& row : m_rows) {
        DictionaryEntry entry{};
        entry.token = m_text.substr(row.token, row.tokenLength);
        entry.character = entry.token.substr(0, 2);
        ReadToken(entry.token, entry);
        entry.strokes = row.strokes;
        // counterpart is one more than the dictionary place, so 0 means none and 1 means
        // Entries()[0].
        if (row.counterpart != 0) {
            const DictionaryEntry& stands = m_dictionary->Entries()[row.counterpart - 1u];
            entry.commonRank = stands.commonRank;
            entry.nameUse = stands.nameUse;
            entry.gender = stands.gender;
            entry.standing = stands.standing;
            entry.nameReadings = stands.nameReadings;
            entry.meaning = stands.meaning;
            entry.era = stands.era;
        }
        m_ownEntries.push_back(entry);
    }
    m_entries = m_ownEntries;
}

std::span<const DictionaryEntry> TraditionalChars::Entries() const
{
    // Text-built objects have no rows and never get here; table-built ones make their entries
    // once, on the first call.
    if (m_entries.size() < m_rows.size())
        MakeEntries();
    return m_entries;
}

const TraditionalChars& TraditionalChars::BuiltIn()
{
    // Without tables (the page's module), the text is read.
    static const TraditionalChars builtIn =
        g_nBuiltInTraditional + g_nBuiltInForms == 0
            ? TraditionalChars(TraditionalCharsText())
            : TraditionalChars({g_szTraditionalChars, g_nTraditionalCharsLength}, CharacterIndex::BuiltIn(),
                               {g_builtInTraditionalRows, g_nBuiltInTraditional}, {g_builtInFormRows, g_nBuiltInForms},
                               {g_builtInTraditionalSlots, kGbkSlotCount});
    static std::unique_ptr<TraditionalChars> given;
    static unsigned read = 0;
    if (Version() == 0)
        return builtIn;
    // Rebuilt from the given text whenever its version differs from the one last read.
    if (!given || read != Version()) {
        given = std::make_unique<TraditionalChars>(TraditionalCharsText());
        read = Version();
    }
    return *given;
}

const DictionaryEntry* TraditionalChars::Find(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    // Zero means no line and a negative value means a form line; neither is an entry.
    return slot == kGbkSlotCount || m_slots[slot] <= 0 ? nullptr : &Entries()[m_slots[slot] - 1];
}

const DictionaryEntry* TraditionalChars::Counterpart(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    if (slot == kGbkSlotCount || m_slots[slot] <= 0)
        return nullptr;
    if (m_rows.empty())
        return m_counterparts[m_slots[slot] - 1];
    const TraditionalRow& row = m_rows[m_slots[slot] - 1];
    return row.counterpart == 0 ? nullptr : &m_dictionary->Entries()[row.counterpart - 1u];
}

std::string_view TraditionalChars::Readings(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    if (slot == kGbkSlotCount || m_slots[slot] <= 0)
        return {};
    if (m_rows.empty())
        return m_readings[m_slots[slot] - 1];
    const TraditionalRow& row = m_rows[m_slots[slot] - 1];
    return m_text.substr(row.readings, row.readingsLength);
}

WrittenForm TraditionalChars::FormOf(std::string_view character, int strokes) const
{
    std::size_t slot = GbkSlotOf(character);
    // A character with no form line keeps the dictionary's count and is its own form.
    if (slot == kGbkSlotCount || m_slots[slot] >= 0)
        return {strokes, character, false};
    if (m_formRows.empty())
        return m_forms[-m_slots[slot] - 1];
    // A slot of −1 reads form row 0, whose form is the two bytes at row.traditional.
    const FormRow& row = m_formRows[-m_slots[slot] - 1];
    return {row.strokes, m_text.substr(row.traditional, 2), row.own};
}

} // namespace vuvu
