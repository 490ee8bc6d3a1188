#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "NameOrder.h"
#include "NameSearch.h"

namespace {

using vuvu::CharacterIndex;
using vuvu::DictionaryEntry;
using vuvu::NameGender;
using vuvu::NameOrder;
using vuvu::NameQuery;

// The order written out plainly: a character by its standing, then by whether it leans away from
// the asked gender, then by its name use, most used first; ties by its common-list rank (those
// outside the list after it), then its GBK bytes.
std::tuple<int, bool, int> PlainUse(const NameQuery& q, const DictionaryEntry& e)
{
    return {static_cast<int>(e.standing), q.gender != NameGender::Either && e.gender != q.gender, -e.nameUse};
}

std::array<unsigned, 3> PlainRank(const DictionaryEntry& e)
{
    auto byte = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(e.character[i])); };
    return {e.commonRank > 0 ? static_cast<unsigned>(e.commonRank) : std::numeric_limits<unsigned>::max(), byte(0),
            byte(1)};
}

// On every character of the real data, for each gender asked: the packed key orders and ties as
// the plain one, and the rank orders as the plain rank and tells every character apart.
TEST(NameOrder, ACharacterKeyOrdersAndTiesAsThePlainOrder)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    std::vector<const DictionaryEntry*> all;
    for (const DictionaryEntry& e : index.Entries())
        all.push_back(&e);
    for (NameGender gender : {NameGender::Either, NameGender::Boy, NameGender::Girl}) {
        NameQuery q;
        q.gender = gender;
        std::sort(all.begin(), all.end(), [&](const DictionaryEntry* a, const DictionaryEntry* b) {
            return PlainUse(q, *a) < PlainUse(q, *b);
        });
        for (std::size_t i = 1; i < all.size(); ++i) {
            bool tied = PlainUse(q, *all[i - 1]) == PlainUse(q, *all[i]);
            vuvu::CharacterKey before = NameOrder::KeyOf(q, *all[i - 1]), key = NameOrder::KeyOf(q, *all[i]);
            ASSERT_TRUE(tied ? before == key : before < key)
                << all[i - 1]->character << " " << all[i]->character << " gender " << static_cast<int>(gender);
        }
    }
    std::sort(all.begin(), all.end(),
              [](const DictionaryEntry* a, const DictionaryEntry* b) { return PlainRank(*a) < PlainRank(*b); });
    for (std::size_t i = 1; i < all.size(); ++i)
        ASSERT_LT(NameOrder::RankOf(*all[i - 1]), NameOrder::RankOf(*all[i]))
            << all[i - 1]->character << " " << all[i]->character;
}

// Each part is named once, has room for two values at least and a reason; every character of the
// real data has a value of each part below its bound, so that none is cut to fit.
TEST(NameOrder, EveryPartIsNamedBoundedAndGivesItsReason)
{
    std::set<std::string_view> ids = {NameOrder::GridsPart().id};
    EXPECT_EQ(NameOrder::GridsPart().bound, static_cast<std::uint32_t>(NameOrder::kGridLevels));
    EXPECT_FALSE(NameOrder::GridsPart().reason.empty());
    ASSERT_FALSE(NameOrder::CharacterParts().empty());
    NameQuery q;
    q.gender = NameGender::Girl;
    for (const vuvu::OrderPart& part : NameOrder::CharacterParts()) {
        EXPECT_TRUE(ids.insert(part.id).second) << part.id << " named twice";
        EXPECT_GE(part.bound, 2u) << part.id;
        EXPECT_FALSE(part.reason.empty()) << part.id;
        ASSERT_NE(part.value, nullptr) << part.id;
        for (const DictionaryEntry& e : CharacterIndex::BuiltIn().Entries())
            ASSERT_LT(part.value(q, e), part.bound) << part.id << " " << e.character;
    }
}

// A name's key: more 大吉 grids first whatever its characters; then the worse character, the
// better, the rarer rank, the first's, the second's; a name of one chosen character twice is the
// same key as one of it alone.
TEST(NameOrder, ANameIsOrderedByItsGridsThenItsWorseCharacterThenItsRanks)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    const DictionaryEntry *common = index.Find("文"), *rare = index.Find("翾"), *other = index.Find("华");
    ASSERT_TRUE(common && rare && other);
    NameQuery q;
    ASSERT_LT(NameOrder::KeyOf(q, *common), NameOrder::KeyOf(q, *rare)) << "文 suits a name better than 翾";
    EXPECT_LT(NameOrder::KeyOf(q, 3, *rare, *rare), NameOrder::KeyOf(q, 2, *common, *common));
    EXPECT_LT(NameOrder::KeyOf(q, 2, *common, *other), NameOrder::KeyOf(q, 2, *common, *rare));
    EXPECT_LT(NameOrder::KeyOf(q, 2, *other, *rare), NameOrder::KeyOf(q, 2, *rare, *other)) << "a tie by the first";
    vuvu::NameKey key = NameOrder::KeyOf(q, 4, *rare, *common);
    EXPECT_EQ(key.grids, NameOrder::GridsValue(4));
    EXPECT_EQ(key.worse, NameOrder::KeyOf(q, *rare));
    EXPECT_EQ(key.better, NameOrder::KeyOf(q, *common));
    EXPECT_EQ(key.rarer, std::max(NameOrder::RankOf(*rare), NameOrder::RankOf(*common)));
}

} // namespace
