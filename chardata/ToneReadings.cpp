#include "ToneReadings.h"

#include "GbkSlot.h"
#include "TextLines.h"

namespace vuvu {

ToneReadings::ToneReadings(std::string_view tones) : m_readings(kGbkSlotCount)
{
    ForEachTextLine(tones, [&](std::string_view line) {
        std::size_t slot = GbkSlotOf(line.substr(0, 2));
        if (line.size() < 4 || line[2] != ' ' || slot == kGbkSlotCount || !m_readings[slot].empty())
            return;
        m_readings[slot] = line.substr(3);
    });
}

const ToneReadings& ToneReadings::BuiltIn()
{
    static const ToneReadings readings;
    return readings;
}

std::string_view ToneReadings::Readings(std::string_view character) const
{
    std::size_t slot = GbkSlotOf(character);
    return slot == kGbkSlotCount ? std::string_view() : m_readings[slot];
}

std::string_view ToneReadings::UsualReading(std::string_view character) const
{
    std::string_view all = Readings(character);
    return all.substr(0, all.find(' '));
}

} // namespace vuvu
