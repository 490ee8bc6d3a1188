#pragma once
// The built-in tones text: each dictionary character's readings with their tone marks, the usual
// one first, one line each ("行 xíng háng hàng héng", GBK). The stroke dictionary keeps its
// readings without marks; judge and names read the tones here.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "GbkSlot.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szTones[];
extern const std::size_t g_nTonesLength;

namespace vuvu {

inline std::string_view TonesText() { return {g_szTones, g_nTonesLength}; }

// A character's readings in the built-in tables: where they stand in the tones text, or in the
// traditional characters' text.
struct ToneRow {
    std::uint32_t at;
    std::uint16_t length;
    bool traditional;
};

class ToneReadings {
public:
    explicit ToneReadings(std::string_view tones = TonesText());
    // The readings and, per GBK slot, one more than the place of its character's (0: none), held
    // elsewhere for as long as this (the built-in tables).
    ToneReadings(std::span<const ToneRow> readings, std::span<const std::uint16_t> slots);

    // The built-in text with the readings of the characters of the traditional text
    // (TraditionalChars) beside those of the dictionary's: the table written from both at build
    // time; read again once the page has given the module that text.
    static const ToneReadings& BuiltIn();

    // The readings of `character` (two GBK bytes) joined by blanks, the usual one first; empty
    // when the text has no line for it. A line's first two bytes name its character; a line
    // that repeats a character, or whose character is not a two-byte one, is not read.
    std::string_view Readings(std::string_view character) const
    {
        std::size_t slot = GbkSlotOf(character);
        if (slot == kGbkSlotCount)
            return {};
        if (m_slots.empty())
            return m_readings[slot];
        return m_slots[slot] == 0 ? std::string_view() : BuiltInReadings(m_builtIn[m_slots[slot] - 1u]);
    }
    // The first of them, or empty.
    std::string_view UsualReading(std::string_view character) const;

private:
    // Readings for the characters that have none yet.
    void AddMissing(std::string_view character, std::string_view readings);

    std::vector<std::string_view> m_readings; // per GBK slot, when read from a text
    static std::string_view BuiltInReadings(const ToneRow& row);

    std::span<const ToneRow> m_builtIn;
    std::span<const std::uint16_t> m_slots;
};

} // namespace vuvu
