/*
 * Defines the table of named order parts behind NameOrder and builds keys from it. KeyOf packs a
 * chosen character's parts into one mixed-radix number, and RankOf gives a tie-breaking rank. The
 * name's KeyOf combines the grids value, the whole-name value and both characters' keys and ranks
 * into a NameKey that compares field by field.
 */
#include "NameOrder.h"

#include <algorithm>
#include <limits>

#include "NameSearch.h"
#include "Namesakes.h"

namespace vuvu {

namespace {

constexpr std::uint32_t kStandings = static_cast<std::uint32_t>(NameStanding::Unfit) + 1;
constexpr std::uint32_t kNameUseBound = 1000000; // the name-use text's counts are below a million

// No per-character value: this part's number comes from GridsValue.
constexpr OrderPart kGridsPart = {
    .id = "grids",
    .bound = NameOrder::kGridLevels,
    .value = nullptr,
    .reason = "大吉之格多者在前",
};

// A famous person's name is offered still, as a family may want it, but after the names its
// judgement ranks with.
constexpr WholeNamePart kWhole = {
    .id = "namesake",
    .bound = 2,
    .value = [](const NameQuery&, const FullName& name) { return Namesakes::BuiltIn().Person(name) ? 1u : 0u; },
    .reason = "与名人同名者在同等之名之后",
};

// The parts of a chosen character, the weightiest first.
constexpr OrderPart kCharacterParts[] = {
    {
        .id = "standing",
        .bound = kStandings,
        .value = [](const NameQuery&, const DictionaryEntry& e) { return static_cast<std::uint32_t>(e.standing); },
        .reason = "今人取名常用之字在前，古雅次之，少用又次之，字表未收者在后",
    },
    {
        .id = "lean",
        .bound = 2,
        .value =
            [](const NameQuery& q, const DictionaryEntry& e) {
                // With no gender sought, every character scores 0. Otherwise a character whose
                // gender differs from the one sought scores 1 and stands later.
                return q.gender != NameGender::Either && e.gender != q.gender ? 1u : 0u;
            },
        .reason = "合所求性别之字在前",
    },
    {
        .id = "use",
        .bound = kNameUseBound,
        .value =
            [](const NameQuery&, const DictionaryEntry& e) {
                // Inverted, so that more use gives a smaller value: nameUse 0 gives 999999, and
                // 500 gives 999499. Counts outside 0 to 999999 are clamped first, which keeps the
                // value below the bound.
                return kNameUseBound - 1 - static_cast<std::uint32_t>(std::clamp(e.nameUse, 0, int{kNameUseBound - 1}));
            },
        .reason = "古人名中用得多之字在前",
    },
};

// The packed key must fit its 64 bits.
constexpr bool CharacterPartsFit()
{
    // Dividing the largest key by each bound in turn leaves at least 1 only when the product of
    // the bounds fits in 64 bits.
    CharacterKey room = std::numeric_limits<CharacterKey>::max();
    for (const OrderPart& part : kCharacterParts)
        room /= part.bound;
    return room >= 1;
}
static_assert(CharacterPartsFit(), "the character parts fit one key");

} // namespace

const OrderPart& NameOrder::GridsPart() { return kGridsPart; }

std::span<const OrderPart> NameOrder::CharacterParts() { return kCharacterParts; }

const WholeNamePart& NameOrder::WholePart() { return kWhole; }

std::uint32_t NameOrder::WholeValue(const NameQuery& query, const FullName& name)
{
    return std::min(kWhole.value(query, name), kWhole.bound - 1);
}

CharacterKey NameOrder::KeyOf(const NameQuery& query, const DictionaryEntry& chosen)
{
    CharacterKey key = 0;
    for (const OrderPart& part : kCharacterParts)
        key = key * part.bound + std::min(part.value(query, chosen), part.bound - 1);
    return key;
}

CharacterRank NameOrder::RankOf(const DictionaryEntry& chosen)
{
    // A character outside the common list takes the largest 32-bit rank, which puts it after every
    // listed one. Shifting left 16 bits leaves room for the character's two bytes, so rank 3 gives
    // 3 << 16 plus those bytes.
    std::uint64_t rank = chosen.commonRank > 0 ? static_cast<std::uint64_t>(chosen.commonRank)
                                               : std::numeric_limits<std::uint32_t>::max();
    return rank << 16 | static_cast<unsigned char>(chosen.character[0]) << 8 |
           static_cast<unsigned char>(chosen.character[1]);
}

NameKey NameOrder::KeyOf(const NameQuery& query, int veryLuckyGrids, const DictionaryEntry& first,
                         const DictionaryEntry& second, std::uint32_t whole)
{
    CharacterKey a = KeyOf(query, first), b = KeyOf(query, second);
    CharacterRank ra = RankOf(first), rb = RankOf(second);
    // Smaller values stand first, so the larger key belongs to the worse character and the larger
    // rank to the rarer one.
    return {GridsValue(veryLuckyGrids), whole, std::max(a, b), std::min(a, b), std::max(ra, rb), ra, rb};
}

} // namespace vuvu
