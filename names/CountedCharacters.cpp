/*
 * Implements the two counting ways over the dictionary and the traditional text. Under written
 * counting the constructor copies every dictionary entry and recounts it; Find then maps a
 * dictionary hit to the copy at the same position. Under traditional counting there is no copy and
 * the dictionary's entries are used directly. For caches one instance per way for the built-in
 * dictionary and drops them when the traditional text's version changes. The other members
 * translate between typed, dictionary and displayed forms of characters.
 */
#include "CountedCharacters.h"

#include <algorithm>
#include <array>

namespace vuvu {

namespace {

// GBK lead bytes are 0x81 and above; bytes below that are single-byte ASCII.
bool IsLead(char c) { return static_cast<unsigned char>(c) >= 0x81; }

// The program's own texts write these otherwise than their traditional form alone: 吉凶 (not
// 兇), the earthly branch 丑 (not 醜), 复名 and 复姓 (複, not 復).
std::string_view TextForm(std::string_view character)
{
    // Each pair is the GBK character and the form the program's texts use for it, in place of
    // FormOf's traditional form.
    static constexpr std::string_view kForms[][2] = {{"凶", "凶"}, {"丑", "丑"}, {"复", "複"}};
    for (const auto& form : kForms)
        if (form[0] == character)
            return form[1];
    // Empty means there is no override, and Written falls back to FormOf.
    return {};
}

} // namespace

std::optional<StrokeCounting> StrokeCountingNamed(std::string_view name)
{
    if (name == "traditional")
        return StrokeCounting::Traditional;
    if (name == "written")
        return StrokeCounting::Written;
    return std::nullopt;
}

CountedCharacters::CountedCharacters(const CharacterIndex& dictionary, const TraditionalChars& traditional,
                                     CharacterWay way)
    : m_dictionary(dictionary), m_traditional(traditional), m_way(way)
{
    if (way.counting != StrokeCounting::Written)
        return;
    // Counted as written, a character is counted in the form a row shows it in.
    std::vector<DictionaryEntry> copies(dictionary.Entries().begin(), dictionary.Entries().end());
    for (DictionaryEntry& entry : copies) {
        WrittenForm form = traditional.FormOf(entry.character, entry.strokes);
        // An entry is recounted by its traditional form only when rows are written in traditional
        // characters, the form is not the character's own, and it differs from the character.
        // Otherwise the entry keeps FormOf's count for the character as written.
        bool converted = way.traditional && !form.own && form.traditional != entry.character;
        entry.strokes = converted ? WrittenCount(form.traditional, entry.strokes) : form.strokes;
    }
    // The copies keep the dictionary's order, so an entry's position is the same in both indexes;
    // Find depends on this.
    m_copies = std::make_unique<CharacterIndex>(std::move(copies));
}

std::shared_ptr<const CountedCharacters> CountedCharacters::For(const CharacterIndex& dictionary, CharacterWay way)
{
    // Dictionaries other than the built-in one are not cached: each call builds a fresh instance.
    if (&dictionary != &CharacterIndex::BuiltIn())
        return std::make_shared<const CountedCharacters>(dictionary, TraditionalChars::BuiltIn(), way);
    // Indexed by counting and writing.
    static std::array<std::shared_ptr<const CountedCharacters>, 4> made;
    static unsigned version = 0;
    // All four cached instances are dropped together, so none keeps counts from an older
    // traditional text.
    if (version != TraditionalCharsTextVersion()) {
        made = {};
        version = TraditionalCharsTextVersion();
    }
    std::shared_ptr<const CountedCharacters>& kept =
        made[(way.counting == StrokeCounting::Written ? 2 : 0) + (way.traditional ? 1 : 0)];
    if (!kept)
        kept = std::make_shared<const CountedCharacters>(dictionary, TraditionalChars::BuiltIn(), way);
    return kept;
}

int CountedCharacters::WrittenCount(std::string_view character, int otherwise) const
{
    // A dictionary character counts as FormOf gives for it. A character found only in the
    // traditional text counts by its own entry. Anything else keeps the caller's count.
    if (const DictionaryEntry* entry = m_dictionary.Find(character))
        return m_traditional.FormOf(character, entry->strokes).strokes;
    if (const DictionaryEntry* entry = m_traditional.Find(character))
        return entry->strokes;
    return otherwise;
}

const DictionaryEntry* CountedCharacters::Find(std::string_view character) const
{
    if (const DictionaryEntry* entry = m_dictionary.Find(character))
        return m_copies ? &m_copies->Entries()[static_cast<std::size_t>(entry - m_dictionary.Entries().data())] : entry;
    return m_traditional.Find(character);
}

std::vector<std::string_view> CountedCharacters::Named(std::string_view character) const
{
    std::vector<std::string_view> named;
    auto add = [&](std::string_view c) {
        if (std::find(named.begin(), named.end(), c) == named.end())
            named.push_back(c);
    };
    if (const DictionaryEntry* entry = m_dictionary.Find(character)) {
        // A dictionary character names only itself, so the scan below is skipped.
        add(entry->character);
        return named;
    }
    if (const DictionaryEntry* stands = m_traditional.Counterpart(character))
        if (const DictionaryEntry* entry = m_dictionary.Find(stands->character))
            add(entry->character);
    // Scans every dictionary entry, which is linear in the dictionary's size. `add` drops
    // duplicates, so a character found both as a counterpart and through the scan is listed once.
    for (const DictionaryEntry& entry : m_dictionary.Entries())
        if (m_traditional.FormOf(entry.character, entry.strokes).traditional == character)
            add(entry.character);
    return named;
}

std::string_view CountedCharacters::Simplified(std::string_view character) const
{
    if (m_dictionary.Find(character))
        return character;
    const DictionaryEntry* stands = m_traditional.Counterpart(character);
    // With no counterpart, the typed character is returned unchanged.
    return stands ? stands->character : character;
}

std::string CountedCharacters::Written(std::string_view gbk) const
{
    if (!m_way.traditional)
        return std::string(gbk);
    std::string text;
    text.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        // Single-byte characters, and a lead byte with no trail byte after it, are copied as they
        // are.
        if (!IsLead(gbk[i]) || i + 1 == gbk.size()) {
            text += gbk[i];
            continue;
        }
        // The post-increment moves past the trail byte, and the loop's ++i then moves to the next
        // character.
        std::string_view character = gbk.substr(i++, 2);
        const DictionaryEntry* entry = m_dictionary.Find(character);
        // A character outside the dictionary keeps itself as its traditional form.
        WrittenForm form = entry ? m_traditional.FormOf(character, entry->strokes) : WrittenForm{0, character, false};
        std::string_view own = TextForm(character);
        // The program's own spelling takes precedence over the traditional form.
        text += own.empty() ? form.traditional : own;
    }
    return text;
}

std::string_view CountedCharacters::Shown(const DictionaryEntry& entry) const
{
    // Characters from the traditional text, and every character when rows are not written in
    // traditional characters, are shown as they are.
    if (!m_way.traditional || !m_dictionary.Find(entry.character))
        return entry.character;
    WrittenForm form = m_traditional.FormOf(entry.character, entry.strokes);
    // Under written counting a character that is its own form stays as it is, matching the count
    // the constructor gave it.
    return m_way.counting == StrokeCounting::Written && form.own ? entry.character : form.traditional;
}

} // namespace vuvu
