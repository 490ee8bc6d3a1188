/*
 * Maps each two-byte GBK character to its readings: either parsed from a text into one view per
 * GBK slot, or taken from build-time tables that hold offsets into the texts. BuiltIn switches to
 * the parsed form on its first call after each new traditional text, adding the traditional
 * characters' readings.
 */
#include "ToneReadings.h"

#include "BuiltInTables.h"
#include "TextLines.h"
#include "TraditionalChars.h"

namespace vuvu {

ToneReadings::ToneReadings(std::string_view tones) : m_readings(kGbkSlotCount)
{
    ForEachTextLine(tones, [&](std::string_view line) {
        std::size_t slot = GbkSlotOf(line.substr(0, 2));
        // The first line for a slot wins; the stored views point into `tones`, which must outlive
        // this object.
        if (line.size() < 4 || line[2] != ' ' || slot == kGbkSlotCount || !m_readings[slot].empty())
            return;
        m_readings[slot] = line.substr(3);
    });
}

ToneReadings::ToneReadings(std::span<const ToneRow> readings, std::span<const std::uint16_t> slots)
    : m_builtIn(readings), m_slots(slots)
{
}

std::string_view ToneReadings::BuiltInReadings(const ToneRow& row)
{
    return {(row.traditional ? g_szTraditionalChars : g_szTones) + row.at, row.length};
}

const ToneReadings& ToneReadings::BuiltIn()
{
    // Kept at one address, which a search holds (NameQuery::tones).
    // Without tables (the page's module), the text is read.
    static ToneReadings readings =
        g_nBuiltInToneReadings == 0
            ? ToneReadings()
            : ToneReadings({g_builtInToneRows, g_nBuiltInToneReadings}, {g_builtInToneSlots, kGbkSlotCount});
    // Starts at 0, the built-in text's version, so the tables stay in use until a text is given;
    // assigning to `readings` keeps its address.
    static unsigned version = 0;
    if (version != TraditionalCharsTextVersion()) {
        const TraditionalChars& traditional = TraditionalChars::BuiltIn();
        readings = ToneReadings();
        for (const DictionaryEntry& entry : traditional.Entries())
            readings.AddMissing(entry.character, traditional.Readings(entry.character));
        version = TraditionalCharsTextVersion();
    }
    return readings;
}

void ToneReadings::AddMissing(std::string_view character, std::string_view readings)
{
    std::size_t slot = GbkSlotOf(character);
    // Fills only empty slots, so a dictionary character keeps its own line; m_readings has slots
    // only when built from a text.
    if (slot != kGbkSlotCount && m_readings[slot].empty())
        m_readings[slot] = readings;
}

std::string_view ToneReadings::UsualReading(std::string_view character) const
{
    std::string_view all = Readings(character);
    return all.substr(0, all.find(' '));
}

} // namespace vuvu
