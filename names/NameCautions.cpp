#include "NameCautions.h"

#include <algorithm>
#include <array>

#include "NameSound.h"
#include "Syllable.h"
#include "TextLines.h"

namespace vuvu {

namespace {

// A run of up to four syllable ids, 12 bits each, and its length.
std::uint64_t RunKey(const std::uint16_t* ids, std::size_t count)
{
    std::uint64_t key = count;
    for (std::size_t i = 0; i < count; ++i)
        key = key << 12 | ids[i];
    return key;
}

// The GBK bytes of a word of two or three characters, as one number.
std::uint64_t WordKey(std::string_view gbk)
{
    std::uint64_t key = gbk.size();
    for (char c : gbk)
        key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

std::string SyllableText(const Syllable& s) { return std::string(s.initial) + s.final; }

} // namespace

NameCautions::NameCautions(const CharacterIndex& index, std::string_view homophones, std::string_view plainWords)
    : m_index(index)
{
    ForEachTextLine(homophones, [&](std::string_view line) {
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || blank == 0 || blank % 2 != 0)
            return;
        std::string_view word = line.substr(0, blank);
        std::uint16_t ids[4];
        std::size_t count = 0;
        for (std::size_t at = blank + 1; at <= line.size() && count < 4;) {
            std::size_t end = std::min(line.find(' ', at), line.size());
            ids[count++] = SyllableId(line.substr(at, end - at));
            at = end + 1;
        }
        if (count >= 2 && count == word.size() / 2) {
            m_homophones.Add(RunKey(ids, count), word);
            for (std::size_t length = 1; length < count; ++length)
                m_begun.Add(RunKey(ids, length), 1);
            if (m_begins.size() <= ids[0])
                m_begins.resize(ids[0] + 1u, 0);
            m_begins[ids[0]] |= static_cast<std::uint8_t>(1u << (count - 2));
        }
    });
    m_begins.resize(m_syllables.size() + 1, 0);
    ForEachTextLine(plainWords, [&](std::string_view line) {
        if (line.size() == 4 || line.size() == 6) {
            m_plain.Add(WordKey(line), 1);
            m_plainFirst.Add(WordKey(line.substr(0, 2)), 1);
        }
    });
    m_given.reserve(index.Entries().size());
    for (const DictionaryEntry& entry : index.Entries())
        m_given.push_back(entry.nameReadings.empty() ? OptionsOf(GivenReading(entry)) : OptionsOf(entry.nameReadings));
    m_givenSpoken.reserve(index.Entries().size());
    for (const DictionaryEntry& entry : index.Entries()) {
        std::string_view readings = entry.nameReadings.empty() ? GivenReading(entry) : entry.nameReadings;
        Options options;
        for (std::size_t at = 0; at <= readings.size() && options.count < kMaxOptions;) {
            std::size_t end = std::min(readings.find('/', at), readings.size());
            std::string syllable = SyllableText(ParseSyllable(readings.substr(at, end - at)));
            // A character with no reading sounds like no other.
            options.ids[options.count++] =
                syllable.empty()
                    ? 0
                    : m_spoken.try_emplace(syllable, static_cast<std::uint16_t>(m_spoken.size() + 1)).first->second;
            at = end + 1;
        }
        m_givenSpoken.push_back(options);
    }
}

const NameCautions& NameCautions::BuiltIn()
{
    static const NameCautions cautions;
    return cautions;
}

std::uint16_t NameCautions::SyllableId(std::string_view reading)
{
    auto [at, added] = m_syllables.try_emplace(SyllableText(ParseSyllable(reading)),
                                               static_cast<std::uint16_t>(m_syllables.size() + 1));
    return at->second;
}

std::uint16_t NameCautions::KnownSyllable(std::string_view reading) const
{
    auto at = m_syllables.find(SyllableText(ParseSyllable(reading)));
    return at == m_syllables.end() ? 0 : at->second;
}

NameCautions::Options NameCautions::OptionsOf(std::string_view readings) const
{
    Options options;
    for (std::size_t at = 0; at <= readings.size() && options.count < kMaxOptions;) {
        std::size_t end = std::min(readings.find('/', at), readings.size());
        // A syllable that no word holds matches nothing: 0 stands for it.
        options.ids[options.count++] = KnownSyllable(readings.substr(at, end - at));
        at = end + 1;
    }
    return options;
}

NameCautions::Sounds NameCautions::SoundsOf(const FullName& name) const
{
    // A surname's sounds are read once for the rows of it: names writes them a surname at a
    // time, judge's lines may change surname at every line (a surname's reading is a search).
    struct Surname {
        const NameCautions* cautions = nullptr;
        const DictionaryEntry* surname[2] = {};
        Options at[2];
    };
    constexpr int kKeptBits = 13; // 8,192 surnames: every one of the common characters
    thread_local std::array<Surname, std::size_t{1} << kKeptBits> kept;
    std::uint64_t key =
        reinterpret_cast<std::uintptr_t>(name.surname[0]) >> 3 ^ reinterpret_cast<std::uintptr_t>(name.surname[1]) >> 2;
    std::size_t slot = static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ull >> (64 - kKeptBits));
    Surname& last = kept[slot];
    if (last.cautions != this || last.surname[0] != name.surname[0] || last.surname[1] != name.surname[1]) {
        last.cautions = this;
        last.surname[0] = name.surname[0];
        last.surname[1] = name.surname[1];
        for (std::size_t i = 0; i < (name.Compound() ? 2u : 1u); ++i)
            last.at[i] = OptionsOf(ReadingAt(name, i));
    }
    Sounds sounds;
    sounds.length = name.Length();
    sounds.surnameLength = name.Compound() ? 2 : 1;
    for (std::size_t i = 0; i < sounds.length; ++i)
        sounds.at[i] = i < sounds.surnameLength ? last.at[i] : GivenOptions(name.At(i));
    return sounds;
}

NameCautions::Options NameCautions::GivenOptions(const DictionaryEntry& entry) const
{
    const std::vector<DictionaryEntry>& entries = m_index.Entries();
    if (&entry >= entries.data() && &entry < entries.data() + entries.size())
        return m_given[static_cast<std::size_t>(&entry - entries.data())];
    // A character of another index, as a test's own dictionary gives.
    return entry.nameReadings.empty() ? OptionsOf(GivenReading(entry)) : OptionsOf(entry.nameReadings);
}

NameCautions::Options NameCautions::SpokenOptions(const DictionaryEntry& entry) const
{
    const std::vector<DictionaryEntry>& entries = m_index.Entries();
    if (&entry >= entries.data() && &entry < entries.data() + entries.size())
        return m_givenSpoken[static_cast<std::size_t>(&entry - entries.data())];
    // A character of another index: only the syllables of this one's are known.
    Options options;
    std::string_view readings = entry.nameReadings.empty() ? GivenReading(entry) : entry.nameReadings;
    for (std::size_t at = 0; at <= readings.size() && options.count < kMaxOptions;) {
        std::size_t end = std::min(readings.find('/', at), readings.size());
        auto known = m_spoken.find(SyllableText(ParseSyllable(readings.substr(at, end - at))));
        options.ids[options.count++] = known == m_spoken.end() ? 0 : known->second;
        at = end + 1;
    }
    return options;
}

bool NameCautions::SoundAlike(const DictionaryEntry& a, const DictionaryEntry& b) const
{
    // One character twice (文文) is a name of its own kind, chosen as such.
    if (&a == &b || a.character == b.character)
        return false;
    Options x = SpokenOptions(a), y = SpokenOptions(b);
    for (int i = 0; i < x.count; ++i)
        for (int j = 0; j < y.count; ++j)
            if (x.ids[i] != 0 && x.ids[i] == y.ids[j])
                return true;
    return false;
}

bool NameCautions::IsPlain(const DictionaryEntry& a, const DictionaryEntry& b) const
{
    char word[4] = {a.character[0], a.character[1], b.character[0], b.character[1]};
    return m_plain.Find(WordKey({word, 4})) != nullptr;
}

template <typename Found> void NameCautions::ForEachHomophone(const Sounds& sounds, Found found) const
{
    // Runs of two and three syllables and the whole name, none within the surname alone.
    for (std::size_t begin = 0; begin + 1 < sounds.length; ++begin)
        for (std::size_t end = begin + 2; end <= sounds.length; ++end) {
            std::size_t count = end - begin;
            if (end <= sounds.surnameLength || (count == 4 && begin > 0) || count > 4)
                continue;
            // Most runs begin with no word's first syllable.
            bool begins = false;
            for (int o = 0; o < sounds.at[begin].count; ++o)
                begins = begins || (m_begins[sounds.at[begin].ids[o]] >> (count - 2) & 1) != 0;
            if (!begins)
                continue;
            // Every choice of one reading per character of the run.
            int choices = 1;
            for (std::size_t i = begin; i < end; ++i)
                choices *= sounds.at[i].count;
            for (int choice = 0; choice < choices; ++choice) {
                std::uint16_t ids[4];
                bool known = true;
                for (std::size_t i = begin, rest = static_cast<std::size_t>(choice); i < end; ++i) {
                    const Options& o = sounds.at[i];
                    ids[i - begin] = o.ids[rest % static_cast<std::size_t>(o.count)];
                    rest /= static_cast<std::size_t>(o.count);
                    known = known && ids[i - begin] != 0;
                }
                if (!known)
                    continue;
                const std::string_view* word = m_homophones.Find(RunKey(ids, count));
                if (word && found(*word))
                    return;
            }
        }
}

void NameCautions::Collect(const FullName& name, std::vector<std::string>& out) const
{
    Sounds sounds = SoundsOf(name);
    std::vector<std::string_view> words;
    ForEachHomophone(sounds, [&](std::string_view word) {
        if (std::find(words.begin(), words.end(), word) == words.end())
            words.push_back(word);
        return false;
    });
    for (std::string_view word : words)
        out.push_back("谐音：" + std::string(word));
    std::string text = name.Text();
    std::string given = text.substr(name.Compound() ? 4 : 2);
    if (given.size() == 4 && m_plain.Find(WordKey(given)))
        out.push_back("是常用词：" + given);
    else if (text.size() == 4 && m_plain.Find(WordKey(text)))
        out.push_back("是常用词：" + text);
    if (name.DoubleName() && SoundAlike(*name.given[0], *name.given[1]))
        out.push_back("同音：" + given);
    for (const DictionaryEntry* c : name.given)
        if (c && c->nameReadings.find('/') != std::string_view::npos) {
            std::string readings(c->nameReadings);
            readings.replace(readings.find('/'), 1, " / ");
            out.push_back("多音字：" + std::string(c->character) + " " + readings);
        }
}

bool NameCautions::Offends(const FullName& name) const
{
    bool found = false;
    ForEachHomophone(SoundsOf(name), [&](std::string_view) { return found = true; });
    if (found)
        return true;
    if (name.DoubleName())
        return IsPlain(*name.given[0], *name.given[1]);
    return !name.Compound() && IsPlain(*name.surname[0], *name.given[0]);
}

bool NameCautions::Any(const FullName& name) const
{
    for (const DictionaryEntry* c : name.given)
        if (c && c->nameReadings.find('/') != std::string_view::npos)
            return true;
    if (name.DoubleName() && SoundAlike(*name.given[0], *name.given[1]))
        return true;
    return Offends(name);
}

CautionFilter::CautionFilter(const NameCautions& cautions, const DictionaryEntry& surname,
                             const DictionaryEntry* surname2)
    : m_cautions(cautions), m_surname(surname), m_surname2(surname2)
{
    FullName name;
    name.surname[0] = &surname;
    name.surname[1] = surname2;
    name.given[0] = &surname; // any character: only the surname's part is kept
    m_surnameSounds = m_cautions.SoundsOf(name);
    m_mayOffend.reserve(cautions.m_index.Entries().size());
    for (const DictionaryEntry& entry : cautions.m_index.Entries())
        m_mayOffend.push_back(MayOffend(entry) ? 1 : 0);
}

bool CautionFilter::MayOffend(const DictionaryEntry& given1) const
{
    const NameCautions& c = m_cautions;
    const std::size_t s = m_surnameSounds.surnameLength;
    NameCautions::Options options = c.GivenOptions(given1);
    // A run that begins with the first given character: a word of two with the second.
    for (int o = 0; o < options.count; ++o)
        if ((c.m_begins[options.ids[o]] & 1) != 0)
            return true;
    // A run from the surname to it: a word, or the beginning of a longer one.
    // The given character stands right after the surname: at[1] for a single one, at[2] after a
    // compound one.
    const NameCautions::Options* at[3] = {&m_surnameSounds.at[0], &m_surnameSounds.at[1], &options};
    at[s] = &options;
    for (std::size_t begin = 0; begin < s; ++begin) {
        std::size_t count = s - begin + 1;
        int choices = 1;
        for (std::size_t i = begin; i <= s; ++i)
            choices *= at[i]->count;
        for (int choice = 0; choice < choices; ++choice) {
            std::uint16_t ids[3];
            for (std::size_t i = begin, rest = static_cast<std::size_t>(choice); i <= s; ++i) {
                ids[i - begin] = at[i]->ids[rest % static_cast<std::size_t>(at[i]->count)];
                rest /= static_cast<std::size_t>(at[i]->count);
            }
            if (c.m_homophones.Find(RunKey(ids, count)) || c.m_begun.Find(RunKey(ids, count)))
                return true;
        }
    }
    // A plain word: the given name that begins with it, or the surname and it.
    if (c.m_plainFirst.Find(WordKey(given1.character)))
        return true;
    return !m_surname2 && c.IsPlain(m_surname, given1);
}

bool CautionFilter::Keeps(const DictionaryEntry& given1, const DictionaryEntry* given2) const
{
    const std::vector<DictionaryEntry>& entries = m_cautions.m_index.Entries();
    if (&given1 >= entries.data() && &given1 < entries.data() + entries.size() &&
        !m_mayOffend[static_cast<std::size_t>(&given1 - entries.data())])
        return true;
    NameCautions::Sounds sounds = m_surnameSounds;
    std::size_t s = sounds.surnameLength;
    sounds.at[s] = m_cautions.GivenOptions(given1);
    sounds.length = s + 1;
    if (given2)
        sounds.at[sounds.length++] = m_cautions.GivenOptions(*given2);
    bool found = false;
    m_cautions.ForEachHomophone(sounds, [&](std::string_view) { return found = true; });
    if (found)
        return false;
    if (given2)
        return !m_cautions.IsPlain(given1, *given2);
    return m_surname2 || !m_cautions.IsPlain(m_surname, given1);
}

} // namespace vuvu
