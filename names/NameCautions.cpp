#include "NameCautions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <new>
#include <utility>

#include "Hash.h"
#include "NameSound.h"
#include "StandardCharacters.h"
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

std::string SyllableText(const Syllable& s) { return std::string(s.initial) + s.final; }

// The readings names give a character: its own for names, one or two joined by /, or its usual one.
std::string_view NameReadings(const DictionaryEntry& entry)
{
    return entry.nameReadings.empty() ? GivenReading(entry) : entry.nameReadings;
}

// Calls visit(reading) for each of `readings` joined by /, the first `most` of them.
template <typename Visit> void ForEachReading(std::string_view readings, int most, Visit visit)
{
    for (std::size_t at = 0; at <= readings.size() && most-- > 0;) {
        std::size_t end = std::min(readings.find('/', at), readings.size());
        visit(readings.substr(at, end - at));
        at = end + 1;
    }
}

bool ReadsTwoWays(const DictionaryEntry* c) { return c && c->nameReadings.find('/') != std::string_view::npos; }

} // namespace

NameCautions::NameCautions(const CharacterIndex& index, std::string_view homophones, std::string_view plainWords,
                           const Namesakes& namesakes)
    : m_index(index), m_namesakes(namesakes)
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
            if (m_ownBegins.size() <= ids[0])
                m_ownBegins.resize(ids[0] + 1u, 0);
            m_ownBegins[ids[0]] |= static_cast<std::uint8_t>(1u << (count - 2));
        }
    });
    m_ownBegins.resize(m_syllables.size() + 1, 0);
    m_begins = m_ownBegins;
    ForEachTextLine(plainWords, [&](std::string_view line) {
        if (line.size() == 4 || line.size() == 6) {
            m_plain.Add(WordKey(line), 1);
            m_plainFirst.Add(WordKey(line.substr(0, 2)), 1);
        }
    });
    m_ownGiven.reserve(index.Entries().size());
    for (const DictionaryEntry& entry : index.Entries())
        m_ownGiven.push_back(OptionsOf(NameReadings(entry)));
    m_given = m_ownGiven;
    m_ownGivenSpoken.reserve(index.Entries().size());
    for (const DictionaryEntry& entry : index.Entries()) {
        Options options;
        ForEachReading(NameReadings(entry), kMaxOptions, [&](std::string_view reading) {
            std::string syllable = SyllableText(ParseSyllable(reading));
            // A character with no reading sounds like no other.
            options.ids[options.count++] =
                syllable.empty()
                    ? 0
                    : m_spoken.try_emplace(syllable, static_cast<std::uint16_t>(m_spoken.size() + 1)).first->second;
        });
        m_ownGivenSpoken.push_back(options);
    }
    m_givenSpoken = m_ownGivenSpoken;
}

NameCautions::NameCautions(BuiltInTables)
    : m_index(CharacterIndex::BuiltIn()), m_namesakes(Namesakes::BuiltIn()),
      m_syllableNames(g_cautionSyllables, g_cautionSyllablesSize),
      m_homophones({g_cautionHomophoneKeys, g_cautionHomophoneKeysSize},
                   {g_cautionHomophoneWords, g_cautionHomophoneWordsSize}),
      m_begins(g_cautionBegins, g_cautionBeginsSize), m_plain({g_cautionPlainKeys, g_cautionPlainKeysSize}, {}),
      m_begun({g_cautionBegunKeys, g_cautionBegunKeysSize}, {}),
      m_plainFirst({g_cautionPlainFirstKeys, g_cautionPlainFirstKeysSize}, {}),
      m_given(g_cautionGiven, g_cautionGivenSize), m_spokenNames(g_cautionSpoken, g_cautionSpokenSize),
      m_givenSpoken(g_cautionGivenSpoken, g_cautionGivenSpokenSize)
{
}

const NameCautions& NameCautions::BuiltIn()
{
    // Without tables (the page's module), the texts are read.
    static const NameCautions cautions = g_cautionGivenSize == 0 ? NameCautions() : NameCautions(BuiltInTables{});
    return cautions;
}

std::uint16_t NameCautions::IdOf(const std::string& syllable, std::span<const SyllableName> names,
                                 const std::unordered_map<std::string, std::uint16_t>& ids)
{
    if (!names.empty()) {
        auto at = std::lower_bound(names.begin(), names.end(), std::string_view(syllable),
                                   [](const SyllableName& name, std::string_view text) { return name.text < text; });
        return at != names.end() && at->text == syllable ? at->id : 0;
    }
    auto at = ids.find(syllable);
    return at == ids.end() ? 0 : at->second;
}

std::uint16_t NameCautions::SyllableId(std::string_view reading)
{
    auto [at, added] = m_syllables.try_emplace(SyllableText(ParseSyllable(reading)),
                                               static_cast<std::uint16_t>(m_syllables.size() + 1));
    return at->second;
}

std::uint16_t NameCautions::KnownSyllable(std::string_view reading) const
{
    return IdOf(SyllableText(ParseSyllable(reading)), m_syllableNames, m_syllables);
}

NameCautions::Options NameCautions::OptionsOf(std::string_view readings) const
{
    Options options;
    // A syllable that no word holds matches nothing: 0 stands for it.
    ForEachReading(readings, kMaxOptions,
                   [&](std::string_view reading) { options.ids[options.count++] = KnownSyllable(reading); });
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
    std::size_t slot = static_cast<std::size_t>(SpreadKey(key) >> (64 - kKeptBits));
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

NameCautions::Options NameCautions::OtherGivenOptions(const DictionaryEntry& entry) const
{
    // A character of another index, as a test's own dictionary gives.
    return OptionsOf(NameReadings(entry));
}

NameCautions::Options NameCautions::SpokenOptions(const DictionaryEntry& entry) const
{
    std::span<const DictionaryEntry> entries = m_index.Entries();
    if (&entry >= entries.data() && &entry < entries.data() + entries.size())
        return m_givenSpoken[static_cast<std::size_t>(&entry - entries.data())];
    // A character of another index: only the syllables of this one's are known.
    Options options;
    ForEachReading(NameReadings(entry), kMaxOptions, [&](std::string_view reading) {
        options.ids[options.count++] = IdOf(SyllableText(ParseSyllable(reading)), m_spokenNames, m_spoken);
    });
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
    return m_plain.Contains(WordKey({word, 4}));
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

// A name as the rows see it; the sounds are read once, when first asked for. Made for every name
// a search lists, so its room for them is left as it is until then.
class NameCautions::Heard {
public:
    Heard(const NameCautions& cautions, const FullName& name, const Sounds* sounds = nullptr)
        : cautions(cautions), name(name), m_sounds(sounds)
    {
    }
    const Sounds& Syllables() const
    {
        if (!m_sounds)
            m_sounds = new (&m_room.read) Sounds(cautions.SoundsOf(name));
        return *m_sounds;
    }

    const NameCautions& cautions;
    const FullName& name;

private:
    struct Room {
        Room() {}
        union {
            Sounds read;
        };
    };
    mutable const Sounds* m_sounds;
    mutable Room m_room;
};

struct NameCautions::Rows {
    struct Row {
        std::string_view label; // GBK: each text of the caution is it, a colon and a detail
        bool hides;             // a name with it is not offered unless asked for (Offends)
        bool (*has)(const Heard& heard);
        // Appends the details of its texts, GBK.
        void (*details)(const Heard& heard, std::vector<std::string>& out);
        // The search's pre-check, on the surname and the first given character alone: false when
        // no name that begins so can have it. nullptr: any may.
        bool (*mayHave)(const Heard& begun);
    };

    // 谐音: a run of two or three syllables, or the whole name, sounds like a word no family wants.
    static bool Homophone(const Heard& h)
    {
        bool found = false;
        h.cautions.ForEachHomophone(h.Syllables(), [&](std::string_view) { return found = true; });
        return found;
    }
    static void Homophones(const Heard& h, std::vector<std::string>& out)
    {
        std::vector<std::string_view> words;
        h.cautions.ForEachHomophone(h.Syllables(), [&](std::string_view word) {
            if (std::find(words.begin(), words.end(), word) == words.end())
                words.push_back(word);
            return false;
        });
        out.insert(out.end(), words.begin(), words.end());
    }
    static bool MayBeHomophone(const Heard& begun)
    {
        const NameCautions& c = begun.cautions;
        const Sounds& sounds = begun.Syllables();
        const std::size_t s = sounds.surnameLength;
        const Options& given1 = sounds.at[s];
        // A run that begins with the first given character: a word of two with the second.
        for (int o = 0; o < given1.count; ++o)
            if ((c.m_begins[given1.ids[o]] & 1) != 0)
                return true;
        // A run from the surname to it: a word, or the beginning of a longer one.
        for (std::size_t begin = 0; begin < s; ++begin) {
            std::size_t count = s - begin + 1;
            int choices = 1;
            for (std::size_t i = begin; i <= s; ++i)
                choices *= sounds.at[i].count;
            for (int choice = 0; choice < choices; ++choice) {
                std::uint16_t ids[3];
                for (std::size_t i = begin, rest = static_cast<std::size_t>(choice); i <= s; ++i) {
                    ids[i - begin] = sounds.at[i].ids[rest % static_cast<std::size_t>(sounds.at[i].count)];
                    rest /= static_cast<std::size_t>(sounds.at[i].count);
                }
                if (c.m_homophones.Contains(RunKey(ids, count)) || c.m_begun.Contains(RunKey(ids, count)))
                    return true;
            }
        }
        return false;
    }

    // 是常用词: the given name of two characters, or a single surname and a single given
    // character, is a plain word.
    static bool PlainWord(const Heard& h)
    {
        const FullName& name = h.name;
        if (name.DoubleName())
            return h.cautions.IsPlain(*name.given[0], *name.given[1]);
        return !name.Compound() && h.cautions.IsPlain(*name.surname[0], *name.given[0]);
    }
    static void PlainWords(const Heard& h, std::vector<std::string>& out)
    {
        if (!PlainWord(h))
            return;
        std::string text = h.name.Text();
        out.push_back(h.name.DoubleName() ? text.substr(h.name.Compound() ? 4 : 2) : text);
    }
    static bool MayBePlainWord(const Heard& begun)
    {
        const FullName& name = begun.name;
        return begun.cautions.m_plainFirst.Contains(WordKey(name.given[0]->character)) ||
               (!name.Compound() && begun.cautions.IsPlain(*name.surname[0], *name.given[0]));
    }

    // 同音: the two given characters, two characters rather than one twice, are heard as one
    // syllable said twice, tones left aside.
    static bool SameSound(const Heard& h)
    {
        return h.name.DoubleName() && h.cautions.SoundAlike(*h.name.given[0], *h.name.given[1]);
    }
    static void SameSounds(const Heard& h, std::vector<std::string>& out)
    {
        if (SameSound(h))
            out.push_back(h.name.Text().substr(h.name.Compound() ? 4 : 2));
    }

    // 多音字: a given character reads two ways in names.
    static bool TwoReadings(const Heard& h) { return ReadsTwoWays(h.name.given[0]) || ReadsTwoWays(h.name.given[1]); }
    static void TwoReadingsOf(const Heard& h, std::vector<std::string>& out)
    {
        for (const DictionaryEntry* c : h.name.given)
            if (ReadsTwoWays(c)) {
                std::string readings(c->nameReadings);
                readings.replace(readings.find('/'), 1, " / ");
                out.push_back(std::string(c->character) + " " + readings);
            }
    }

    // 与名人同名, 是地名: the whole name is a famous person's, or a well-known place's.
    template <std::uint8_t Kind> static bool Namesake(const Heard& h)
    {
        return (h.cautions.m_namesakes.Of(h.name) & Kind) != 0;
    }
    template <std::uint8_t Kind> static void NamesakeOf(const Heard& h, std::vector<std::string>& out)
    {
        if (Namesake<Kind>(h))
            out.push_back(h.name.Text());
    }

    // 不在通用规范汉字表: a given character is outside the national list of standard characters,
    // which a registry may not enter; the surname is the family's.
    static bool Nonstandard(const DictionaryEntry* c)
    {
        return c && !StandardCharacters::BuiltIn().Listed(c->character);
    }
    static bool OutsideList(const Heard& h) { return Nonstandard(h.name.given[0]) || Nonstandard(h.name.given[1]); }
    static void OutsideListed(const Heard& h, std::vector<std::string>& out)
    {
        for (const DictionaryEntry* c : h.name.given)
            if (Nonstandard(c))
                out.push_back(std::string(c->character));
    }

    static constexpr Row kRows[] = {
        {.label = "谐音", .hides = true, .has = Homophone, .details = Homophones, .mayHave = MayBeHomophone},
        {.label = "是常用词", .hides = true, .has = PlainWord, .details = PlainWords, .mayHave = MayBePlainWord},
        {.label = "同音", .hides = false, .has = SameSound, .details = SameSounds, .mayHave = nullptr},
        {.label = "多音字", .hides = false, .has = TwoReadings, .details = TwoReadingsOf, .mayHave = nullptr},
        {.label = "与名人同名",
         .hides = false,
         .has = Namesake<Namesakes::kPerson>,
         .details = NamesakeOf<Namesakes::kPerson>,
         .mayHave = nullptr},
        {.label = "是地名",
         .hides = false,
         .has = Namesake<Namesakes::kPlace>,
         .details = NamesakeOf<Namesakes::kPlace>,
         .mayHave = nullptr},
        {.label = "不在通用规范汉字表",
         .hides = false,
         .has = OutsideList,
         .details = OutsideListed,
         .mayHave = nullptr},
    };

    // Whether `ask` holds for any row, the rows asked from the last, whose checks cost least;
    // unrolled, so that each row's functions are called directly.
    template <typename Ask> static bool AnyRow(Ask ask)
    {
        constexpr std::size_t n = std::size(kRows);
        return [&]<std::size_t... I>(std::index_sequence<I...>) { return (ask(kRows[n - 1 - I]) || ...); }
        (std::make_index_sequence<n>());
    }
};

void NameCautions::Collect(const FullName& name, std::vector<std::string>& out) const
{
    Heard heard(*this, name);
    std::vector<std::string> details;
    for (const Rows::Row& row : Rows::kRows) {
        details.clear();
        row.details(heard, details);
        for (const std::string& detail : details)
            out.push_back(std::string(row.label) + "：" + detail);
    }
}

bool NameCautions::Offends(const FullName& name) const
{
    Heard heard(*this, name);
    return Rows::AnyRow([&](const Rows::Row& row) { return row.hides && row.has(heard); });
}

bool NameCautions::Any(const FullName& name) const
{
    Heard heard(*this, name);
    return Rows::AnyRow([&](const Rows::Row& row) { return row.has(heard); });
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
    m_mayOffend.assign(cautions.m_index.Entries().size(), kNotAsked);
}

bool CautionFilter::MayOffend(const DictionaryEntry& given1) const
{
    using Row = NameCautions::Rows::Row;
    FullName begun = Named(given1, nullptr);
    NameCautions::Sounds sounds = SoundsOf(given1, nullptr);
    NameCautions::Heard heard(m_cautions, begun, &sounds);
    return NameCautions::Rows::AnyRow(
        [&](const Row& row) { return row.hides && (!row.mayHave || row.mayHave(heard)); });
}

FullName CautionFilter::Named(const DictionaryEntry& given1, const DictionaryEntry* given2) const
{
    FullName name;
    name.surname[0] = &m_surname;
    name.surname[1] = m_surname2;
    name.given[0] = &given1;
    name.given[1] = given2;
    return name;
}

NameCautions::Sounds CautionFilter::SoundsOf(const DictionaryEntry& given1, const DictionaryEntry* given2) const
{
    NameCautions::Sounds sounds = m_surnameSounds;
    std::size_t s = sounds.surnameLength;
    sounds.at[s] = m_cautions.GivenOptions(given1);
    sounds.length = s + 1;
    if (given2)
        sounds.at[sounds.length++] = m_cautions.GivenOptions(*given2);
    return sounds;
}

bool CautionFilter::Keeps(const DictionaryEntry& given1, const DictionaryEntry* given2) const
{
    std::span<const DictionaryEntry> entries = m_cautions.m_index.Entries();
    if (&given1 >= entries.data() && &given1 < entries.data() + entries.size()) {
        std::uint8_t& may = m_mayOffend[static_cast<std::size_t>(&given1 - entries.data())];
        if (may == kNotAsked)
            may = MayOffend(given1) ? 1 : 0;
        if (!may)
            return true;
    }
    FullName name = Named(given1, given2);
    NameCautions::Sounds sounds = SoundsOf(given1, given2);
    NameCautions::Heard heard(m_cautions, name, &sounds);
    return !NameCautions::Rows::AnyRow([&](const NameCautions::Rows::Row& row) { return row.hides && row.has(heard); });
}

} // namespace vuvu
