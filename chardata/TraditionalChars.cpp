#include "TraditionalChars.h"

#include <utility>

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

TraditionalChars::TraditionalChars(std::string_view text, const CharacterIndex& dictionary) : m_slots(kGbkSlotCount, 0)
{
    ForEachTextLine(text, [&](std::string_view line) {
        std::size_t slot = GbkSlotOf(line.substr(0, 2));
        if (slot == kGbkSlotCount || m_slots[slot] != 0 || line.size() < 5)
            return;
        std::size_t at = 0;
        if (line[2] == ' ') {
            at = 3;
            int strokes = Count(NextField(line, at));
            std::string_view form = at < line.size() ? NextField(line, at) : std::string_view();
            std::string_view mark = at < line.size() ? NextField(line, at) : std::string_view();
            if (strokes == 0 || GbkSlotOf(form) == kGbkSlotCount || (!mark.empty() && mark != "own"))
                return;
            m_forms.push_back({strokes, form, mark == "own"});
            m_slots[slot] = -static_cast<int>(m_forms.size());
            return;
        }
        DictionaryEntry entry{};
        entry.character = line.substr(0, 2);
        entry.token = NextField(line, at);
        entry.strokes = at < line.size() ? Count(NextField(line, at)) : 0;
        std::string_view counterpart = at < line.size() ? NextField(line, at) : std::string_view();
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
        }
        m_entries.push_back(entry);
        m_counterparts.push_back(stands);
        m_readings.push_back(at < line.size() ? line.substr(at) : std::string_view());
        m_slots[slot] = static_cast<int>(m_entries.size());
    });
}

const TraditionalChars& TraditionalChars::BuiltIn()
{
    static std::unique_ptr<TraditionalChars> chars;
    static unsigned read = 0;
    if (!chars || read != Version()) {
        chars = std::make_unique<TraditionalChars>(TraditionalCharsText());
        read = Version();
    }
    return *chars;
}

const DictionaryEntry* TraditionalChars::Find(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    return slot == kGbkSlotCount || m_slots[slot] <= 0 ? nullptr : &m_entries[m_slots[slot] - 1];
}

const DictionaryEntry* TraditionalChars::Counterpart(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    return slot == kGbkSlotCount || m_slots[slot] <= 0 ? nullptr : m_counterparts[m_slots[slot] - 1];
}

std::string_view TraditionalChars::Readings(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    return slot == kGbkSlotCount || m_slots[slot] <= 0 ? std::string_view() : m_readings[m_slots[slot] - 1];
}

WrittenForm TraditionalChars::FormOf(std::string_view character, int strokes) const
{
    std::size_t slot = GbkSlotOf(character);
    if (slot == kGbkSlotCount || m_slots[slot] >= 0)
        return {strokes, character, false};
    return m_forms[-m_slots[slot] - 1];
}

} // namespace vuvu
