#pragma once
// The tables of the built-in texts, written at build time by tools/gen_tables.py beside the texts
// themselves: what CharacterIndex, TraditionalChars and ToneReadings would read out of the texts,
// as constant arrays that a start finds ready. Each table indexed by GBK slot holds, per slot,
// one more than the place of its character's row (0: none); the traditional one as m_slots does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CharacterIndex.h"
#include "GbkSlot.h"
#include "ToneReadings.h"
#include "TraditionalChars.h"

namespace vuvu {

extern const DictionaryEntry g_builtInEntries[];
extern const std::size_t g_nBuiltInEntries;
extern const std::uint16_t g_builtInSlots[kGbkSlotCount];

extern const TraditionalRow g_builtInTraditionalRows[];
extern const std::size_t g_nBuiltInTraditional;
extern const FormRow g_builtInFormRows[];
extern const std::size_t g_nBuiltInForms;
extern const std::int16_t g_builtInTraditionalSlots[kGbkSlotCount];

extern const ToneRow g_builtInToneRows[];
extern const std::size_t g_nBuiltInToneReadings;
extern const std::uint16_t g_builtInToneSlots[kGbkSlotCount];

} // namespace vuvu
