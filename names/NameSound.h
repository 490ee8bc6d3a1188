#pragma once
// How a name sounds: each character's reading with its tone mark, the tone pattern, and the
// marks 同调 (every character in one tone), 双声 and 叠韵 (the two given characters share an
// initial or a final). A given character is read as names read it, a surname as a surname.
#include <cstddef>
#include <string>
#include <string_view>

#include "FullName.h"
#include "Syllable.h"
#include "ToneReadings.h"

namespace vuvu {

struct NameSound {
    std::size_t length = 0;
    std::string_view readings[4]; // GBK, tone marks kept: sūn
    Syllable syllables[4];
    bool sameTone = false;    // 同调
    bool sameInitial = false; // 双声
    bool sameFinal = false;   // 叠韵
};

// The reading of a given character: the one names give it by the name-character lexicon, else
// the usual one of the tones text, else the first one of the stroke dictionary (without a mark,
// so in the neutral tone).
std::string_view GivenReading(const DictionaryEntry& entry, const ToneReadings& tones = ToneReadings::BuiltIn());
// The tone of that reading.
int GivenTone(const DictionaryEntry& entry, const ToneReadings& tones = ToneReadings::BuiltIn());

// The reading of character i of the name (surname first) as the name is read.
std::string_view ReadingAt(const FullName& name, std::size_t i, const ToneReadings& tones = ToneReadings::BuiltIn());

// The Cantonese reading (Jyutping, "can4") of character i of the name as the name is read: a
// surname's own (SurnameJyutpingOf), else the character's usual one; empty when none is known.
std::string_view JyutpingAt(const FullName& name, std::size_t i);

// Sets the marks of `sound` from its syllables; doubleName: its last two are given characters.
void MarkSound(NameSound& sound, bool doubleName);

NameSound SoundOf(const FullName& name, const ToneReadings& tones = ToneReadings::BuiltIn());

// 平平仄: one 平, 仄 or 轻 (the neutral tone) per character.
std::string TonePattern(const NameSound& sound);

// 同调, 双声 or 叠韵 (GBK) for mark 0, 1 or 2. The texts live in the .cpp: the clang builds
// (the page's, the fuzzers') re-encode the literals of the sources they compile, not of headers.
const char* SoundMarkName(int mark);

// 同调, 双声, 叠韵 in that order, each that the name has.
template <typename Visit> void ForEachSoundMark(const NameSound& sound, Visit visit)
{
    const bool marks[] = {sound.sameTone, sound.sameInitial, sound.sameFinal};
    for (int mark = 0; mark < 3; ++mark)
        if (marks[mark])
            visit(SoundMarkName(mark));
}

// 同调: the tones of all the name's characters are one (the neutral tone counts as a tone).
bool AllOneTone(const int* tones, std::size_t count);

} // namespace vuvu
