#include "NameSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "FullName.h"
#include "NameJudge.h"
#include "NameOrder.h"
#include "NameSound.h"
#include "Namesakes.h"
#include "Sancai.h"

namespace vuvu {

namespace {

constexpr int kMaxStrokes = 30;
constexpr int kLevels = NameOrder::kGridLevels;

bool Contains(const std::vector<std::string_view>& texts, std::string_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A count within the grids' tables.
bool CountFits(const DictionaryEntry* e) { return e->strokes >= 1 && e->strokes <= kMaxStrokes; }

bool SurnameFits(const NameQuery& query)
{
    return query.surname && CountFits(query.surname) && (!query.surname2 || CountFits(query.surname2));
}

NameGender OtherGender(NameGender gender)
{
    return gender == NameGender::Boy ? NameGender::Girl : gender == NameGender::Girl ? NameGender::Boy : gender;
}

// The sex a chosen character must not lean to: the other one's when a sex is asked, else that
// opposite a fixed character's lean, so that no name holds a boy's and a girl's character.
NameGender RefusedGender(const NameQuery& query)
{
    if (query.gender != NameGender::Either)
        return OtherGender(query.gender);
    const DictionaryEntry* fixed = query.first ? query.first : query.second;
    return fixed ? OtherGender(fixed->gender) : NameGender::Either;
}

// With no sex asked, a boy's character and a girl's in one name.
bool MixesSexes(const NameQuery& query, const DictionaryEntry& a, const DictionaryEntry& b)
{
    return query.gender == NameGender::Either && a.gender != NameGender::Either && b.gender == OtherGender(a.gender);
}

// A character is chosen when the filters let it through; the surname's own character and those
// that no one names a child with only when all words are asked for.
bool IsChosen(const NameQuery& query, const DictionaryEntry& entry)
{
    NameGender refused = RefusedGender(query);
    const StandardCharacters& standard = query.standard ? *query.standard : StandardCharacters::BuiltIn();
    if ((query.commonOnly && !entry.Common()) || (query.standardOnly && !standard.Listed(entry.character)) ||
        !CountFits(&entry) || (!query.elements.empty() && !Contains(query.elements, entry.element)) ||
        Contains(query.excluded, entry.character) || (refused != NameGender::Either && entry.gender == refused))
        return false;
    return query.allWords || (!entry.Unfit() && entry.character != query.surname->character &&
                              !(query.surname2 && entry.character == query.surname2->character));
}

// The chosen characters in name order: by their key of the order, then by their rank.
std::vector<const DictionaryEntry*> ChosenCharacters(const CharacterIndex& index, const NameQuery& query)
{
    std::vector<std::pair<std::pair<CharacterKey, CharacterRank>, const DictionaryEntry*>> keyed;
    for (const DictionaryEntry& entry : index.Entries())
        if (IsChosen(query, entry))
            keyed.push_back({{NameOrder::KeyOf(query, entry), NameOrder::RankOf(entry)}, &entry});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const DictionaryEntry*> chosen;
    chosen.reserve(keyed.size());
    for (const auto& [key, entry] : keyed)
        chosen.push_back(entry);
    return chosen;
}

// The level of a name by its counts: its number of 大吉 grids, or -1 when it does not pass.
int LevelOf(const NameQuery& query, int given1, int given2)
{
    NameJudgement j = query.surname2 ? JudgeCompoundName(query.surname->strokes, query.surname2->strokes, given1,
                                                         given2, query.doubleName)
                                     : JudgeName(query.surname->strokes, given1, given2, query.doubleName);
    if (!j.passes || (query.girl && j.widowGrid) || (query.sancai && SancaiOf(j.grids).Overcomes()))
        return -1;
    return j.veryLuckyGrids;
}

// The tone filters, on the tones of the given characters (second -1 for a single name).
class ToneFilter {
public:
    explicit ToneFilter(const NameQuery& query) : m_query(query)
    {
        FullName surname;
        surname.surname[0] = query.surname;
        surname.surname[1] = query.surname2;
        m_surnameLength = query.surname2 ? 2 : 1;
        for (std::size_t i = 0; i < m_surnameLength; ++i)
            m_tones[i] = ParseSyllable(ReadingAt(surname, i, *query.tones)).tone;
    }

    bool Active() const { return m_query.variedTones || m_query.endTone != EndTone::Any; }

    bool Accepts(int first, int second) const
    {
        int last = second < 0 ? first : second;
        if (m_query.endTone == EndTone::Level && !IsLevelTone(last))
            return false;
        if (m_query.endTone == EndTone::Oblique && !IsObliqueTone(last))
            return false;
        if (!m_query.variedTones)
            return true;
        int tones[4] = {m_tones[0], m_tones[1]};
        std::size_t count = m_surnameLength;
        tones[count++] = first;
        if (second >= 0)
            tones[count++] = second;
        return !AllOneTone(tones, count);
    }

private:
    const NameQuery& m_query;
    std::size_t m_surnameLength;
    int m_tones[2] = {};
};

int ToneOf(const NameQuery& query, const DictionaryEntry* entry) { return GivenTone(*entry, *query.tones); }

// The whole name of the query with the one chosen character `c`.
FullName NamedInQuery(const NameQuery& query, const DictionaryEntry* c)
{
    FullName name;
    name.surname[0] = query.surname;
    name.surname[1] = query.surname2;
    name.given[0] = query.doubleName && query.first ? query.first : c;
    name.given[1] = !query.doubleName ? nullptr : query.first ? c : query.second;
    return name;
}

// One chosen character: its place among the chosen ones decides the order within a level, after
// the whole-name part.
std::vector<FoundName> FindWithOneChosen(const NameQuery& query, const std::vector<const DictionaryEntry*>& chosen)
{
    std::array<int, kMaxStrokes + 1> level{};
    for (int c = 1; c <= kMaxStrokes; ++c) {
        if (!query.doubleName)
            level[c] = LevelOf(query, c, 0);
        else
            level[c] = query.first ? LevelOf(query, query.first->strokes, c) : LevelOf(query, c, query.second->strokes);
    }
    ToneFilter tones(query);
    int fixedTone = query.first ? ToneOf(query, query.first) : query.second ? ToneOf(query, query.second) : 0;
    auto sounds = [&](const DictionaryEntry* c) {
        if (!tones.Active())
            return true;
        if (!query.doubleName)
            return tones.Accepts(ToneOf(query, c), -1);
        return query.first ? tones.Accepts(fixedTone, ToneOf(query, c)) : tones.Accepts(ToneOf(query, c), fixedTone);
    };
    auto keeps = [&](const DictionaryEntry* c) {
        if (!query.filter)
            return true;
        if (!query.doubleName)
            return query.filter->Keeps(*c, nullptr);
        return query.first ? query.filter->Keeps(*query.first, c) : query.filter->Keeps(*c, query.second);
    };
    auto whole = [&](const DictionaryEntry* c) {
        FullName name = NamedInQuery(query, c);
        return NameOrder::WholeValue(query, name);
    };
    std::vector<std::tuple<int, std::uint32_t, std::size_t>> keys; // (−level, whole-name part, place)
    for (std::size_t place = 0; place < chosen.size(); ++place)
        if (int l = level[chosen[place]->strokes]; l >= 0 && sounds(chosen[place]) && keeps(chosen[place]))
            keys.emplace_back(-l, whole(chosen[place]), place);
    std::sort(keys.begin(), keys.end());
    if (query.limit != 0 && keys.size() > query.limit)
        keys.resize(query.limit);
    std::vector<FoundName> names;
    names.reserve(keys.size());
    for (auto [l, w, place] : keys) {
        const DictionaryEntry* c = chosen[place];
        if (!query.doubleName)
            names.push_back({c, nullptr});
        else
            names.push_back(query.first ? FoundName{query.first, c} : FoundName{c, query.second});
    }
    return names;
}

// Sorts keys of `bits` bits: by their digits, least significant first, for many keys, in as
// few passes of at most 13-bit digits as the bits need.
void SortKeys(std::vector<std::uint64_t>& keys, int bits)
{
    constexpr int kMaxDigitBits = 13;
    if (keys.size() < (std::size_t{1} << kMaxDigitBits)) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    const int passes = (bits + kMaxDigitBits - 1) / kMaxDigitBits;
    const int digitBits = (bits + passes - 1) / passes;
    const std::uint64_t digitMask = (std::uint64_t{1} << digitBits) - 1;
    std::vector<std::uint64_t> sorted(keys.size());
    std::vector<std::size_t> starts((std::size_t{1} << digitBits) + 1);
    for (int shift = 0; shift < bits; shift += digitBits) {
        std::fill(starts.begin(), starts.end(), 0);
        for (std::uint64_t key : keys)
            ++starts[(key >> shift & digitMask) + 1];
        for (std::size_t d = 1; d < starts.size(); ++d)
            starts[d] += starts[d - 1];
        for (std::uint64_t key : keys)
            sorted[starts[key >> shift & digitMask]++] = key;
        keys.swap(sorted);
    }
}

// Two chosen characters. Each has a place in name order, a use group (0 for the best; the same
// for the same character key of NameOrder) and a rank (its place by NameOrder's rank alone).
// Within a level names are ordered by (the larger use group, the smaller, the larger rank, the
// first rank, the second rank), as NameOrder's key orders them. The key packs the two groups into
// one number that keeps their order, and the three ranks into (the larger, whether the first is
// the larger, the smaller): with the larger fixed, a smaller first rank comes before the larger
// one, and the other rank then orders the rest. The names of a level whose places are all below
// B, where B ends a use group, are the products of the first B chosen characters of each passing
// pair of counts, and every other name of the level has a less used character: a limit needs
// only the smallest such B that yields enough of them. A stroke group is the characters of one
// stroke count or, when a tone filter is on, of one stroke count and one tone.
class PairSearch {
public:
    PairSearch(const NameQuery& query, const std::vector<const DictionaryEntry*>& chosen)
        : m_size(chosen.size()), m_group(chosen.size()), m_rank(chosen.size()), m_byRank(chosen.size()),
          m_filter(query.filter)
    {
        for (std::size_t place = 0; place < m_size; ++place) {
            bool newGroup =
                place > 0 && NameOrder::KeyOf(query, *chosen[place]) != NameOrder::KeyOf(query, *chosen[place - 1]);
            if (newGroup)
                m_groupEnds.push_back(place);
            m_group[place] = place == 0 ? 0 : m_group[place - 1] + (newGroup ? 1 : 0);
        }
        m_groupEnds.push_back(m_size);
        std::vector<std::uint32_t> byRank(m_size);
        for (std::size_t place = 0; place < m_size; ++place)
            byRank[place] = static_cast<std::uint32_t>(place);
        std::sort(byRank.begin(), byRank.end(), [&](std::uint32_t a, std::uint32_t b) {
            return NameOrder::RankOf(*chosen[a]) < NameOrder::RankOf(*chosen[b]);
        });
        for (std::size_t rank = 0; rank < m_size; ++rank) {
            m_rank[byRank[rank]] = static_cast<std::uint32_t>(rank);
            m_byRank[rank] = chosen[byRank[rank]];
        }
        // At most 23,940 two-byte GBK characters: 15 bits a rank, 29 for a pair of groups.
        while ((std::size_t{1} << m_rankBits) < m_size)
            ++m_rankBits;
        std::uint64_t groups = m_groupEnds.size();
        while ((std::uint64_t{1} << m_groupPairBits) < groups * (groups + 1) / 2)
            ++m_groupPairBits;
        FindNamesakes(query, chosen);
        ToneFilter tones(query);
        int toneGroups = tones.Active() ? kTones : 1;
        // With no sex asked the characters are grouped by their lean too, and a boy's group is
        // never paired with a girl's.
        bool bySex = query.gender == NameGender::Either;
        int sexGroups = bySex ? kSexes : 1;
        for (std::size_t place = 0; place < m_size; ++place) {
            int tone = tones.Active() ? ToneOf(query, chosen[place]) : 0;
            int sex = bySex ? static_cast<int>(chosen[place]->gender) : 0;
            m_byGroup[(chosen[place]->strokes * kTones + tone) * kSexes + sex].push_back(
                static_cast<std::uint32_t>(place));
        }
        for (int a = 1; a <= kMaxStrokes; ++a)
            for (int b = 1; b <= kMaxStrokes; ++b) {
                int l = LevelOf(query, a, b);
                for (int ta = 0; l >= 0 && ta < toneGroups; ++ta)
                    for (int tb = 0; tb < toneGroups; ++tb) {
                        if (tones.Active() && !tones.Accepts(ta, tb))
                            continue;
                        for (int sa = 0; sa < sexGroups; ++sa)
                            for (int sb = 0; sb < sexGroups; ++sb) {
                                int ga = (a * kTones + ta) * kSexes + sa, gb = (b * kTones + tb) * kSexes + sb;
                                if (!m_byGroup[ga].empty() && !m_byGroup[gb].empty() && !OneEachSex(sa, sb))
                                    m_pairs[l].emplace_back(ga, gb);
                            }
                    }
            }
    }

    // Calls visit(name) for each name in order, a level at a time, so that only one level's keys
    // are held.
    template <typename Visit> void Find(std::size_t limit, Visit visit) const
    {
        std::size_t needed = limit == 0 ? std::numeric_limits<std::size_t>::max() : limit;
        std::vector<std::uint64_t> keys, held;
        for (int level = kLevels - 1; level >= 0 && needed > 0; --level) {
            // The first use group end below which enough names lie, or every chosen character.
            std::size_t below = m_size;
            if (CountBelow(level, below) > needed) {
                std::size_t low = 0, high = m_groupEnds.size() - 1;
                while (low < high) {
                    std::size_t mid = low + (high - low) / 2;
                    if (CountBelow(level, m_groupEnds[mid]) >= needed)
                        high = mid;
                    else
                        low = mid + 1;
                }
                below = m_groupEnds[low];
            }
            // A filter, or the famous names held back, may leave fewer than needed below the
            // bound: then the bound moves on to a later group end, until enough are kept or
            // every chosen character is in.
            for (;;) {
                Keys(level, below, keys, held);
                if ((!m_filter && m_namesakes.empty()) || keys.size() >= needed || below == m_size)
                    break;
                below = m_groupEnds[std::min(m_groupEnds.size() - 1, GroupEndAfter(below) * 2 + 1)];
            }
            std::size_t take = std::min(needed, keys.size());
            if (take < keys.size()) {
                auto end = keys.begin() + static_cast<std::ptrdiff_t>(take);
                std::nth_element(keys.begin(), end, keys.end());
                keys.resize(take);
            }
            const int rb = m_rankBits;
            SortKeys(keys, m_groupPairBits + 2 * rb + 1);
            for (std::uint64_t key : keys)
                visit(NameOfKey(key));
            needed -= take;
            // A famous person's names, after every other of the level: all of them are held
            // when fewer than needed were left.
            if (needed > 0 && !held.empty()) {
                SortKeys(held, m_groupPairBits + 2 * rb + 1);
                for (std::size_t i = 0; i < held.size() && needed > 0; ++i, --needed)
                    visit(NameOfKey(held[i]));
            }
        }
    }

    // The keys of the level's names whose places are all below `below`, those the filter keeps;
    // a famous person's name goes to `held`.
    void Keys(int level, std::size_t below, std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& held) const
    {
        keys.clear();
        held.clear();
        keys.reserve(CountBelow(level, below));
        const int rb = m_rankBits;
        for (auto [a, b] : m_pairs[level]) {
            std::size_t na = Prefix(a, below), nb = Prefix(b, below);
            for (std::size_t i = 0; i < na; ++i) {
                std::uint32_t p = m_byGroup[a][i];
                std::uint64_t gp = m_group[p], rp = m_rank[p];
                const bool mayBeNamesake = !m_namesakes.empty() && m_beginsNamesake[p];
                for (std::size_t j = 0; j < nb; ++j) {
                    std::uint32_t q = m_byGroup[b][j];
                    std::uint64_t gq = m_group[q], rq = m_rank[q];
                    std::uint64_t high = std::max(gp, gq), low = std::min(gp, gq);
                    std::uint64_t groups = high * (high + 1) / 2 + low;
                    std::uint64_t ranks =
                        rp >= rq ? (rp << (rb + 1) | std::uint64_t{1} << rb | rq) : (rq << (rb + 1) | rp);
                    if (m_filter && !m_filter->Keeps(*m_byRank[rp], m_byRank[rq]))
                        continue;
                    if (mayBeNamesake &&
                        std::binary_search(m_namesakes.begin(), m_namesakes.end(), std::uint64_t{p} << 32 | q)) {
                        held.push_back(groups << (2 * rb + 1) | ranks);
                        continue;
                    }
                    keys.push_back(groups << (2 * rb + 1) | ranks);
                }
            }
        }
    }

    // The place in m_groupEnds of the first group end at or after `place`.
    std::size_t GroupEndAfter(std::size_t place) const
    {
        return static_cast<std::size_t>(std::lower_bound(m_groupEnds.begin(), m_groupEnds.end(), place) -
                                        m_groupEnds.begin());
    }

    // How many names Find gives for `limit`.
    std::size_t Count(std::size_t limit) const
    {
        std::size_t count = 0;
        for (int level = 0; level < kLevels; ++level)
            count += CountBelow(level, m_size);
        return limit == 0 ? count : std::min(count, limit);
    }

private:
    static constexpr int kTones = 5; // the neutral tone and the four
    static constexpr int kSexes = 3; // the values of NameGender
    static bool OneEachSex(int a, int b)
    {
        auto boy = static_cast<int>(NameGender::Boy), girl = static_cast<int>(NameGender::Girl);
        return (a == boy && b == girl) || (a == girl && b == boy);
    }

    FoundName NameOfKey(std::uint64_t key) const
    {
        const int rb = m_rankBits;
        const std::uint64_t mask = (std::uint64_t{1} << rb) - 1;
        std::uint64_t larger = key >> (rb + 1) & mask, smaller = key & mask;
        bool firstLarger = (key >> rb & 1) != 0;
        return firstLarger ? FoundName{m_byRank[larger], m_byRank[smaller]}
                           : FoundName{m_byRank[smaller], m_byRank[larger]};
    }

    // The pairs of places whose name the whole-name part sets after the others: the famous
    // people's names of the surname, those of two chosen characters.
    void FindNamesakes(const NameQuery& query, const std::vector<const DictionaryEntry*>& chosen)
    {
        std::string surname(query.surname->character);
        if (query.surname2)
            surname += query.surname2->character;
        const std::vector<std::string_view>& persons = Namesakes::BuiltIn().PersonsOf(surname);
        if (persons.empty())
            return;
        std::unordered_map<std::string_view, std::uint32_t> placeOf;
        for (std::size_t place = 0; place < m_size; ++place)
            placeOf.try_emplace(chosen[place]->character, static_cast<std::uint32_t>(place));
        for (std::string_view given : persons) {
            if (given.size() != 4)
                continue;
            auto a = placeOf.find(given.substr(0, 2)), b = placeOf.find(given.substr(2, 2));
            if (a == placeOf.end() || b == placeOf.end())
                continue;
            FullName name;
            name.surname[0] = query.surname;
            name.surname[1] = query.surname2;
            name.given[0] = chosen[a->second];
            name.given[1] = chosen[b->second];
            if (NameOrder::WholeValue(query, name) != 0)
                m_namesakes.push_back(std::uint64_t{a->second} << 32 | b->second);
        }
        std::sort(m_namesakes.begin(), m_namesakes.end());
        m_beginsNamesake.assign(m_size, 0);
        for (std::uint64_t pair : m_namesakes)
            m_beginsNamesake[pair >> 32] = 1;
    }

    // How many chosen characters of the stroke group have a place below `below`.
    std::size_t Prefix(int group, std::size_t below) const
    {
        const std::vector<std::uint32_t>& places = m_byGroup[group];
        return static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), below) - places.begin());
    }

    std::size_t CountBelow(int level, std::size_t below) const
    {
        std::size_t count = 0;
        for (auto [a, b] : m_pairs[level])
            count += Prefix(a, below) * Prefix(b, below);
        return count;
    }

    std::size_t m_size;
    std::vector<std::uint32_t> m_group;           // by place
    std::vector<std::uint32_t> m_rank;            // by place
    std::vector<const DictionaryEntry*> m_byRank; // the characters by rank
    std::vector<std::size_t> m_groupEnds;         // the place after each use group's last
    int m_rankBits = 1, m_groupPairBits = 1;
    std::array<std::vector<std::uint32_t>, (kMaxStrokes + 1) * kTones * kSexes> m_byGroup;
    std::array<std::vector<std::pair<int, int>>, kLevels> m_pairs;
    const NameFilter* m_filter;
    std::vector<std::uint64_t> m_namesakes;     // (first place, second place), sorted
    std::vector<std::uint8_t> m_beginsNamesake; // by place: the first of such a pair
};

} // namespace

namespace {

// The search behind ForEachName and FindNames; `expect(n)` is told how many names follow.
template <typename Expect, typename Visit>
void Search(const CharacterIndex& index, const NameQuery& query, Expect expect, Visit visit)
{
    if (!SurnameFits(query))
        return;
    std::vector<const DictionaryEntry*> chosen = ChosenCharacters(index, query);
    if (!query.doubleName || query.first || query.second) {
        std::vector<FoundName> names = FindWithOneChosen(query, chosen);
        expect(names.size());
        for (const FoundName& name : names)
            visit(name);
        return;
    }
    PairSearch search(query, chosen);
    expect(search.Count(query.limit));
    search.Find(query.limit, visit);
}

} // namespace

void ForEachName(const CharacterIndex& index, const NameQuery& query,
                 const std::function<void(const FoundName&)>& visit)
{
    Search(
        index, query, [](std::size_t) {}, visit);
}

std::vector<FoundName> FindNames(const CharacterIndex& index, const NameQuery& query)
{
    std::vector<FoundName> names;
    Search(
        index, query, [&](std::size_t count) { names.reserve(count); },
        [&](const FoundName& name) { names.push_back(name); });
    return names;
}

std::vector<SourcedName> FindSourcedNames(const CharacterIndex& index, const NameQuery& query,
                                          const std::vector<PoemLine>& lines)
{
    if (!SurnameFits(query))
        return {};
    std::span<const DictionaryEntry> entries = index.Entries();
    auto placeOf = [&](const DictionaryEntry* e) { return static_cast<std::uint32_t>(e - entries.data()); };
    std::vector<char> chosen(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        chosen[i] = IsChosen(query, entries[i]);

    // Each name once, keyed by its characters' places, with its first line and its lines.
    struct Lines {
        std::size_t first, count, last;
    };
    std::unordered_map<std::uint64_t, Lines> found;
    auto add = [&](const DictionaryEntry* a, const DictionaryEntry* b, std::size_t line) {
        std::uint64_t key = std::uint64_t{placeOf(a)} << 32 | (b ? placeOf(b) + 1 : 0);
        auto [at, added] = found.try_emplace(key, Lines{line, 1, line});
        if (!added && at->second.last != line) {
            ++at->second.count;
            at->second.last = line;
        }
    };
    std::vector<const DictionaryEntry*> characters;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        characters.clear();
        std::string_view text = lines[k].line;
        for (std::size_t i = 0; i + 1 < text.size(); i += 2)
            if (const DictionaryEntry* e = index.Find(text.substr(i, 2)); e && CountFits(e))
                characters.push_back(e);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const DictionaryEntry* a = characters[i];
            if (!query.doubleName) {
                if (chosen[placeOf(a)])
                    add(a, nullptr, k);
                continue;
            }
            for (std::size_t j = i + 1; j < characters.size(); ++j) {
                const DictionaryEntry* b = characters[j];
                bool takes = query.first    ? a == query.first && chosen[placeOf(b)]
                             : query.second ? b == query.second && chosen[placeOf(a)]
                                            : chosen[placeOf(a)] && chosen[placeOf(b)] && !MixesSexes(query, *a, *b);
                if (takes)
                    add(a, b, k);
            }
        }
    }

    // The order of FindNames, on the chosen characters alone.
    std::array<std::array<int, kMaxStrokes + 1>, kMaxStrokes + 1> level{};
    for (int a = 1; a <= kMaxStrokes; ++a)
        for (int b = 0; b <= kMaxStrokes; ++b)
            level[a][b] = query.doubleName == (b > 0) ? LevelOf(query, a, b) : -1;
    ToneFilter tones(query);
    std::vector<std::pair<NameKey, SourcedName>> keyed;
    for (const auto& [key, where] : found) {
        const DictionaryEntry* a = &entries[key >> 32];
        const DictionaryEntry* b = (key & 0xFFFFFFFF) ? &entries[(key & 0xFFFFFFFF) - 1] : nullptr;
        int l = level[a->strokes][b ? b->strokes : 0];
        if (l < 0 || (tones.Active() && !tones.Accepts(ToneOf(query, a), b ? ToneOf(query, b) : -1)) ||
            (query.filter && !query.filter->Keeps(*a, b)))
            continue;
        const DictionaryEntry* x = a == query.first || !b ? (b ? b : a) : a;
        const DictionaryEntry* y = b && b != query.second && a != query.first ? b : x;
        FullName name;
        name.surname[0] = query.surname;
        name.surname[1] = query.surname2;
        name.given[0] = a;
        name.given[1] = b;
        keyed.push_back({NameOrder::KeyOf(query, l, *x, *y, NameOrder::WholeValue(query, name)),
                         {{a, b}, where.first, where.count}});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    if (query.limit != 0 && keyed.size() > query.limit)
        keyed.resize(query.limit);
    std::vector<SourcedName> names;
    names.reserve(keyed.size());
    for (const auto& [key, name] : keyed)
        names.push_back(name);
    return names;
}

std::vector<std::size_t> SourcePlaces(std::string_view line, const DictionaryEntry& given1,
                                      const DictionaryEntry* given2)
{
    const DictionaryEntry* wanted[] = {&given1, given2};
    const std::size_t count = given2 ? 2 : 1;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i + 1 < line.size() && places.size() < count; i += 2)
        if (line.substr(i, 2) == wanted[places.size()]->character)
            places.push_back(i / 2);
    if (places.size() != count)
        places.clear();
    return places;
}

} // namespace vuvu
