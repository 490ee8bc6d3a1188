/*
 * Finds given names for a surname by stroke arithmetic. It picks the dictionary characters that
 * the query allows. For each stroke count, or pair of counts, it works out a level: the number of
 * 大吉 grids of a passing name, or −1. Names are listed from the highest level down, and within a
 * level by the characters' places in name order. With one character to choose, each candidate is
 * keyed by level and place and sorted. With two, PairSearch groups characters by stroke count and
 * tone, keeps the passing pairs of groups per level, and builds only as many pair keys as the
 * limit needs.
 */
#include "NameSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "FullName.h"
#include "NameJudge.h"
#include "NameSound.h"
#include "Sancai.h"

namespace vuvu {

namespace {

// Counts outside 1..30 are kept out of the search, both for chosen characters and for the surname.
constexpr int kMaxStrokes = 30;
// Levels run from 0 to 5 because a double name has five grids.
constexpr int kLevels = 6; // 0 to 5 大吉 grids

bool Contains(const std::vector<std::string_view>& texts, std::string_view text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The chosen characters in name order: by common-list rank, then the others in GBK order.
std::vector<const DictionaryEntry*> ChosenCharacters(const CharacterIndex& index, const NameQuery& query)
{
    std::vector<const DictionaryEntry*> chosen;
    for (const DictionaryEntry& entry : index.Entries()) {
        // A rank of 0 marks a character that has no common-list rank. An empty element list allows
        // every element.
        if ((query.commonOnly && entry.commonRank == 0) || entry.strokes < 1 || entry.strokes > kMaxStrokes ||
            (!query.elements.empty() && !Contains(query.elements, entry.element)) ||
            Contains(query.excluded, entry.character))
            continue;
        chosen.push_back(&entry);
    }
    // Unranked characters sort after every ranked one. Ties go by the two GBK bytes read unsigned;
    // for example, rank 3 comes before rank 10, which comes before any unranked character.
    auto rank = [](const DictionaryEntry* e) {
        return e->commonRank > 0 ? e->commonRank : std::numeric_limits<int>::max();
    };
    auto gbk = [](const DictionaryEntry* e) {
        return std::pair(static_cast<unsigned char>(e->character[0]), static_cast<unsigned char>(e->character[1]));
    };
    std::sort(chosen.begin(), chosen.end(), [&](const DictionaryEntry* a, const DictionaryEntry* b) {
        return std::pair(rank(a), gbk(a)) < std::pair(rank(b), gbk(b));
    });
    return chosen;
}

// The level of a name by its counts: its number of 大吉 grids, or -1 when it does not pass.
int LevelOf(const NameQuery& query, int given1, int given2)
{
    // A compound surname is judged with both of its counts.
    NameJudgement j = query.surname2 ? JudgeCompoundName(query.surname->strokes, query.surname2->strokes, given1,
                                                         given2, query.doubleName)
                                     : JudgeName(query.surname->strokes, given1, given2, query.doubleName);
    // A name is dropped when the lists would not offer it, when a girl's name has a 女性寡运 grid, or
    // when query.sancai is set and the sancai of its grids overcomes.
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
        // The surname's tones are read once; a compound surname gives two.
        for (std::size_t i = 0; i < m_surnameLength; ++i)
            m_tones[i] = ParseSyllable(ReadingAt(surname, i, *query.tones)).tone;
    }

    bool Active() const { return m_query.variedTones || m_query.endTone != EndTone::Any; }

    bool Accepts(int first, int second) const
    {
        // The end tone is that of the last given character: the second, or the first for a single
        // name.
        int last = second < 0 ? first : second;
        if (m_query.endTone == EndTone::Level && !IsLevelTone(last))
            return false;
        if (m_query.endTone == EndTone::Oblique && !IsObliqueTone(last))
            return false;
        if (!m_query.variedTones)
            return true;
        // The surname tones come first, then the given ones. The name is refused only when
        // AllOneTone finds them all alike; for example, tones 2, 2, 2 are refused.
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

int ToneOf(const NameQuery& query, const DictionaryEntry* entry) { return UsualTone(*entry, *query.tones); }

// One chosen character: its place among the chosen ones decides the order within a level.
std::vector<FoundName> FindWithOneChosen(const NameQuery& query, const std::vector<const DictionaryEntry*>& chosen)
{
    // Holds a level per stroke count of the character being chosen, with the other given count
    // held fixed; index 0 stays unused.
    std::array<int, kMaxStrokes + 1> level{};
    for (int c = 1; c <= kMaxStrokes; ++c) {
        if (!query.doubleName)
            level[c] = LevelOf(query, c, 0);
        else
            level[c] = query.first ? LevelOf(query, query.first->strokes, c) : LevelOf(query, c, query.second->strokes);
    }
    ToneFilter tones(query);
    // The tone of the fixed given character, if there is one. For a single name it stays 0 and is
    // not read.
    int fixedTone = query.first ? ToneOf(query, query.first) : query.second ? ToneOf(query, query.second) : 0;
    auto sounds = [&](const DictionaryEntry* c) {
        if (!tones.Active())
            return true;
        if (!query.doubleName)
            return tones.Accepts(ToneOf(query, c), -1);
        return query.first ? tones.Accepts(fixedTone, ToneOf(query, c)) : tones.Accepts(ToneOf(query, c), fixedTone);
    };
    // The level is negated so an ascending sort puts the highest level first, and the place keeps
    // name order within a level; for example, (−3, 7) comes before (−2, 0).
    std::vector<std::pair<int, std::size_t>> keys; // (−level, place)
    for (std::size_t place = 0; place < chosen.size(); ++place)
        if (int l = level[chosen[place]->strokes]; l >= 0 && sounds(chosen[place]))
            keys.emplace_back(-l, place);
    std::sort(keys.begin(), keys.end());
    // A limit of 0 means no limit.
    if (query.limit != 0 && keys.size() > query.limit)
        keys.resize(query.limit);
    std::vector<FoundName> names;
    names.reserve(keys.size());
    for (auto [l, place] : keys) {
        const DictionaryEntry* c = chosen[place];
        if (!query.doubleName)
            names.push_back({c, nullptr});
        else
            names.push_back(query.first ? FoundName{query.first, c} : FoundName{c, query.second});
    }
    return names;
}

// Sorts keys of `bits` bits: by their digits, least significant first, for many keys.
void SortKeys(std::vector<std::uint64_t>& keys, int bits)
{
    constexpr int kDigitBits = 12;
    // Under 4096 keys, a comparison sort is used. Otherwise a radix sort runs over 12-bit digits,
    // least significant first; each pass is stable, so lower digits still order ties.
    if (keys.size() < (std::size_t{1} << kDigitBits)) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    std::vector<std::uint64_t> sorted(keys.size());
    for (int shift = 0; shift < bits; shift += kDigitBits) {
        // starts[d + 1] counts digit d, and the prefix sum then turns each entry into the first
        // output slot of digit d.
        std::array<std::size_t, (1 << kDigitBits) + 1> starts{};
        for (std::uint64_t key : keys)
            ++starts[(key >> shift & ((1 << kDigitBits) - 1)) + 1];
        for (std::size_t d = 1; d < starts.size(); ++d)
            starts[d] += starts[d - 1];
        for (std::uint64_t key : keys)
            sorted[starts[key >> shift & ((1 << kDigitBits) - 1)]++] = key;
        // The sorted buffer becomes the input of the next pass; after the last pass, keys holds
        // the result.
        keys.swap(sorted);
    }
}

// Two chosen characters. Within a level a name's key is (rarer place, first place, second
// place). The names of a level whose places are all below R are the products of the first R
// chosen characters of each passing pair of groups, so a limit needs only the smallest R that
// yields enough of them. A group is the characters of one stroke count or, when a tone filter is
// on, of one stroke count and one tone.
class PairSearch {
public:
    PairSearch(const NameQuery& query, const std::vector<const DictionaryEntry*>& chosen) : m_size(chosen.size())
    {
        // The fewest bits that can number every place. For example, 1000 chosen characters need 10
        // bits, so a key of three places takes 30 bits.
        while ((std::size_t{1} << m_placeBits) < m_size)
            ++m_placeBits;
        ToneFilter tones(query);
        int toneGroups = tones.Active() ? kTones : 1;
        // Places are pushed in increasing order, so each group's list is sorted, as Prefix's
        // lower_bound requires.
        for (std::size_t place = 0; place < chosen.size(); ++place) {
            int tone = tones.Active() ? ToneOf(query, chosen[place]) : 0;
            m_byGroup[chosen[place]->strokes * kTones + tone].push_back(static_cast<std::uint32_t>(place));
        }
        for (int a = 1; a <= kMaxStrokes; ++a)
            for (int b = 1; b <= kMaxStrokes; ++b) {
                // Every ordered pair of counts 1..30 is judged once. A level of −1 skips every
                // tone combination, and pairs with an empty group or a refused tone pair are left
                // out.
                int l = LevelOf(query, a, b);
                for (int ta = 0; l >= 0 && ta < toneGroups; ++ta)
                    for (int tb = 0; tb < toneGroups; ++tb) {
                        int ga = a * kTones + ta, gb = b * kTones + tb;
                        if (!m_byGroup[ga].empty() && !m_byGroup[gb].empty() &&
                            (!tones.Active() || tones.Accepts(ta, tb)))
                            m_pairs[l].emplace_back(ga, gb);
                    }
            }
    }

    std::vector<std::pair<std::uint32_t, std::uint32_t>> Find(std::size_t limit) const
    {
        // A limit of 0 asks for every name.
        std::size_t needed = limit == 0 ? std::numeric_limits<std::size_t>::max() : limit;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
        std::vector<std::uint64_t> keys;
        // Levels run from 5 down, stopping once the limit is met.
        for (int level = kLevels - 1; level >= 0 && needed > 0; --level) {
            std::size_t below = m_size;
            // When the whole level yields more than needed, a binary search finds the smallest
            // place bound R that still yields at least `needed` names; CountBelow never shrinks as
            // R grows.
            if (CountBelow(level, below) > needed) {
                std::size_t low = 1; // CountBelow(level, below) >= needed throughout
                while (low < below) {
                    std::size_t mid = low + (below - low) / 2;
                    if (CountBelow(level, mid) >= needed)
                        below = mid;
                    else
                        low = mid + 1;
                }
            }
            keys.clear();
            keys.reserve(CountBelow(level, below));
            const int bits = m_placeBits;
            for (auto [a, b] : m_pairs[level]) {
                // Only the first na and nb characters of the two groups take part, and all their
                // places are below R.
                std::size_t na = Prefix(a, below), nb = Prefix(b, below);
                for (std::size_t i = 0; i < na; ++i)
                    for (std::size_t j = 0; j < nb; ++j) {
                        std::uint64_t p = m_byGroup[a][i], q = m_byGroup[b][j];
                        // Each key is (larger place, first place, second place) packed in
                        // `bits`-bit fields, so numeric order is the order within a level. For
                        // example, with 10 bits, places 3 and 5 give 5<<20 | 3<<10 | 5.
                        keys.push_back(std::max(p, q) << 2 * bits | p << bits | q);
                    }
            }
            // nth_element keeps the `take` smallest keys unsorted; only those are then sorted.
            std::size_t take = std::min(needed, keys.size());
            if (take < keys.size()) {
                auto end = keys.begin() + static_cast<std::ptrdiff_t>(take);
                std::nth_element(keys.begin(), end, keys.end());
                keys.resize(take);
            }
            SortKeys(keys, 3 * bits);
            std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
            // The two low fields give back the first and second places; the larger place is
            // dropped.
            for (std::uint64_t key : keys)
                found.emplace_back(static_cast<std::uint32_t>(key >> bits & mask),
                                   static_cast<std::uint32_t>(key & mask));
            needed -= take;
        }
        return found;
    }

private:
    static constexpr int kTones = 5; // the neutral tone and the four

    // How many chosen characters of the group have a place below `below`.
    std::size_t Prefix(int group, std::size_t below) const
    {
        const std::vector<std::uint32_t>& places = m_byGroup[group];
        // Since the places are sorted, lower_bound's offset is the count of places below `below`.
        return static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), below) - places.begin());
    }

    // The level's names with both places below `below`: the sum, over its group pairs, of the
    // product of their prefixes.
    std::size_t CountBelow(int level, std::size_t below) const
    {
        std::size_t count = 0;
        for (auto [a, b] : m_pairs[level])
            count += Prefix(a, below) * Prefix(b, below);
        return count;
    }

    std::size_t m_size;
    int m_placeBits = 1; // enough for every place; three places make a key
    // Indexed by stroke count × 5 + tone. With no tone filter, only tone 0 is filled.
    std::array<std::vector<std::uint32_t>, (kMaxStrokes + 1) * kTones> m_byGroup;
    // The passing group pairs of each level, indexed by the number of 大吉 grids.
    std::array<std::vector<std::pair<int, int>>, kLevels> m_pairs;
};

} // namespace

std::vector<FoundName> FindNames(const CharacterIndex& index, const NameQuery& query)
{
    // A missing surname, or a surname count outside 1..30, gives no names.
    if (!query.surname || query.surname->strokes < 1 || query.surname->strokes > kMaxStrokes ||
        (query.surname2 && (query.surname2->strokes < 1 || query.surname2->strokes > kMaxStrokes)))
        return {};
    std::vector<const DictionaryEntry*> chosen = ChosenCharacters(index, query);
    // A single name, or a double name with one given character fixed, needs only one chosen
    // character.
    if (!query.doubleName || query.first || query.second)
        return FindWithOneChosen(query, chosen);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places = PairSearch(query, chosen).Find(query.limit);
    std::vector<FoundName> names;
    names.reserve(places.size());
    for (auto [p, q] : places)
        names.push_back({chosen[p], chosen[q]});
    return names;
}

} // namespace vuvu
