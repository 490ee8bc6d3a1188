/*
 * Turns the three grid numbers into the five elements by their last digit, and each element pair
 * into a relation by how far apart the two elements lie in the cycle 木火土金水. SancaiOf chains these
 * two steps: it maps heaven, person and earth, then relates heaven to person and person to earth.
 * The texts are built from the same element index, so the names table and the relation step must
 * keep one order.
 */
#include "Sancai.h"

namespace vuvu {

namespace {

int IndexOf(GridElement e) { return static_cast<int>(e); }

} // namespace

GridElement ElementOfNumber(int n)
{
    // The digit stays in 0 to 9 even for a negative number: 13 gives 3 (Fire), and -3 gives (−3 +
    // 10) % 10 = 7 (Metal).
    int digit = (n % 10 + 10) % 10;
    static const GridElement kByDigit[] = {
        GridElement::Water, GridElement::Wood,  GridElement::Wood,  GridElement::Fire,  GridElement::Fire,
        GridElement::Earth, GridElement::Earth, GridElement::Metal, GridElement::Metal, GridElement::Water};
    return kByDigit[digit];
}

const char* GridElementName(GridElement element)
{
    static const char* const kNames[] = {"木", "火", "土", "金", "水"};
    return kNames[IndexOf(element)];
}

ElementRelation RelationOf(GridElement a, GridElement b)
{
    // This is the step from a to b along the cycle. For a 土 (2) and b 木 (0), (0 − 2 + 5) % 5 = 3,
    // so b acts and the text reads 木克土.
    int step = (IndexOf(b) - IndexOf(a) + 5) % 5;
    switch (step) {
    case 0: return {RelationKind::Same, a, b};
    case 1: return {RelationKind::Generates, a, b}; // 木生火 …
    case 2: return {RelationKind::Overcomes, a, b}; // 木克土 …
    case 3: return {RelationKind::Overcomes, b, a};
    // A step of 4 is one step backwards, so b generates a.
    default: return {RelationKind::Generates, b, a};
    }
}

std::string RelationText(const ElementRelation& relation)
{
    if (relation.kind == RelationKind::Same)
        return "比和";
    return std::string(GridElementName(relation.acting)) + (relation.kind == RelationKind::Generates ? "生" : "克") +
           GridElementName(relation.acted);
}

Sancai SancaiOf(const GridNumbers& grids)
{
    Sancai s{ElementOfNumber(grids.heaven), ElementOfNumber(grids.person), ElementOfNumber(grids.earth), {}, {}};
    s.heavenPerson = RelationOf(s.heaven, s.person);
    s.personEarth = RelationOf(s.person, s.earth);
    return s;
}

std::string SancaiText(const Sancai& sancai)
{
    return std::string(GridElementName(sancai.heaven)) + GridElementName(sancai.person) + GridElementName(sancai.earth);
}

} // namespace vuvu
