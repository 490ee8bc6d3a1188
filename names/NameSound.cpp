#include "NameSound.h"

#include <cstring>

#include "CharacterLines.h"
#include "SurnameReadings.h"
#include "TraditionalChars.h"

namespace vuvu {

namespace {

// Reading i of a blank-separated list, or empty.
std::string_view NthReading(std::string_view readings, std::size_t i)
{
    for (; i > 0 && !readings.empty(); --i) {
        std::size_t blank = readings.find(' ');
        readings = blank == std::string_view::npos ? std::string_view() : readings.substr(blank + 1);
    }
    return readings.substr(0, readings.find(' '));
}

// The surname in the dictionary's characters, as the list of surnames' readings writes it: a
// traditional character as the one it stands for (單: 单, 尉遲: 尉迟).
std::string SurnameKey(const FullName& name)
{
    std::string key;
    for (std::size_t i = 0; i < (name.Compound() ? 2u : 1u); ++i) {
        std::string_view character = name.surname[i]->character;
        const DictionaryEntry* stands = TraditionalChars::BuiltIn().Counterpart(character);
        key += stands ? stands->character : character;
    }
    return key;
}

// The usual reading of the tones text, else the first of the stroke dictionary.
std::string_view UsualReading(const DictionaryEntry& entry, const ToneReadings& tones)
{
    std::string_view usual = tones.UsualReading(entry.character);
    if (!usual.empty())
        return usual;
    // The stroke dictionary joins its readings by 、.
    return entry.pinyin.substr(0, entry.pinyin.find("、"));
}

} // namespace

std::string_view GivenReading(const DictionaryEntry& entry, const ToneReadings& tones)
{
    // The lexicon says how names read a character that reads several ways (长 cháng, 乐 lè).
    if (!entry.nameReadings.empty())
        return entry.nameReadings.substr(0, entry.nameReadings.find('/'));
    return UsualReading(entry, tones);
}

int GivenTone(const DictionaryEntry& entry, const ToneReadings& tones)
{
    return ParseSyllable(GivenReading(entry, tones)).tone;
}

bool AllOneTone(const int* tones, std::size_t count)
{
    for (std::size_t i = 1; i < count; ++i)
        if (tones[i] != tones[0])
            return false;
    return true;
}

std::string_view ReadingAt(const FullName& name, std::size_t i, const ToneReadings& tones)
{
    std::size_t surnameLength = name.Compound() ? 2 : 1;
    if (i >= surnameLength)
        return GivenReading(name.At(i), tones);
    std::string_view reading = NthReading(SurnameReadingOf(SurnameKey(name)), i);
    return reading.empty() ? UsualReading(name.At(i), tones) : reading;
}

std::string_view JyutpingAt(const FullName& name, std::size_t i)
{
    if (i < (name.Compound() ? 2u : 1u)) {
        std::string_view own = NthReading(SurnameJyutpingOf(SurnameKey(name)), i);
        if (!own.empty())
            return own;
    }
    return CharacterLines::Jyutping().Of(name.At(i).character);
}

void MarkSound(NameSound& sound, bool doubleName)
{
    int tone[4] = {};
    for (std::size_t i = 0; i < sound.length; ++i)
        tone[i] = sound.syllables[i].tone;
    sound.sameTone = AllOneTone(tone, sound.length);
    sound.sameInitial = sound.sameFinal = false;
    if (doubleName && sound.length >= 2) {
        const Syllable& a = sound.syllables[sound.length - 2];
        const Syllable& b = sound.syllables[sound.length - 1];
        sound.sameInitial = a.initial[0] != '\0' && std::strcmp(a.initial, b.initial) == 0;
        sound.sameFinal = a.final[0] != '\0' && std::strcmp(a.final, b.final) == 0;
    }
}

NameSound SoundOf(const FullName& name, const ToneReadings& tones)
{
    NameSound sound;
    sound.length = name.Length();
    for (std::size_t i = 0; i < sound.length; ++i) {
        sound.readings[i] = ReadingAt(name, i, tones);
        sound.syllables[i] = ParseSyllable(sound.readings[i]);
    }
    MarkSound(sound, name.DoubleName());
    return sound;
}

std::string TonePattern(const NameSound& sound)
{
    std::string pattern;
    for (std::size_t i = 0; i < sound.length; ++i)
        pattern += ToneClass(sound.syllables[i].tone);
    return pattern;
}

const char* SoundMarkName(int mark)
{
    static const char* const kNames[] = {"同调", "双声", "叠韵"};
    return kNames[mark];
}

} // namespace vuvu
