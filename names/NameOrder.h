#pragma once
// The order of the names search, best first, as named parts. Each part is a whole number below
// its bound, the smaller first, with the reason it gives a family. A name's key is its grids'
// part, then its whole-name part (a famous person's name after the others of its judgement),
// then the character parts of its worse chosen character, then those of its better, and
// last the ranks that break ties: the rarer chosen character's, the first's, the second's. A fixed
// character takes no part. FindNames (whose PairSearch packs the key), FindSourcedNames and the
// tests' plain search all order by it; a new rule of the order is a new row of its table.
#include <compare>
#include <cstdint>
#include <span>
#include <string_view>

#include "CharacterIndex.h"
#include "FullName.h"

namespace vuvu {

struct NameQuery;

struct OrderPart {
    std::string_view id; // how the code and the tests call it
    std::uint32_t bound; // its values are 0 to bound - 1
    // Its value for a chosen character of the query, below bound (the grids' part has none).
    std::uint32_t (*value)(const NameQuery& query, const DictionaryEntry& chosen);
    std::string_view reason; // GBK: why a name with the smaller value stands first
};

// A part of the whole name, surname and fixed character included.
struct WholeNamePart {
    std::string_view id;
    std::uint32_t bound;
    std::uint32_t (*value)(const NameQuery& query, const FullName& name);
    std::string_view reason; // GBK
};

// A chosen character's parts packed into one number, the first part most significant:
// characters with the same key suit a name of the query alike.
using CharacterKey = std::uint64_t;
// A chosen character's common-list rank, those outside the list after every one in it, then its
// GBK bytes: two characters never share one.
using CharacterRank = std::uint64_t;

struct NameKey {
    std::uint32_t grids;
    std::uint32_t whole; // the whole-name part

    CharacterKey worse, better;
    CharacterRank rarer, first, second;
    friend auto operator<=>(const NameKey&, const NameKey&) = default;
};

class NameOrder {
public:
    // A name has 0 to 5 大吉 grids.
    static constexpr int kGridLevels = 6;

    static const OrderPart& GridsPart();
    static std::span<const OrderPart> CharacterParts();
    static const WholeNamePart& WholePart();
    // The whole-name part's value for a name of the query.
    static std::uint32_t WholeValue(const NameQuery& query, const FullName& name);

    // The grids' part of a name with `veryLuckyGrids` 大吉 grids.
    static std::uint32_t GridsValue(int veryLuckyGrids)
    {
        return static_cast<std::uint32_t>(kGridLevels - 1 - veryLuckyGrids);
    }
    static CharacterKey KeyOf(const NameQuery& query, const DictionaryEntry& chosen);
    static CharacterRank RankOf(const DictionaryEntry& chosen);
    // `first` and `second` are the chosen characters in name order, one character twice when
    // only one is chosen; `whole` the whole name's WholeValue.
    static NameKey KeyOf(const NameQuery& query, int veryLuckyGrids, const DictionaryEntry& first,
                         const DictionaryEntry& second, std::uint32_t whole = 0);
};

} // namespace vuvu
