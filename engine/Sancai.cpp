/*
 * Maps grid numbers to the five elements by their last digit, and names the generating or
 * overcoming relation between neighbouring parts of the 三才 (heaven with person, person with
 * earth).
 */
#include "Sancai.h"

namespace vuvu {

namespace {

int IndexOf(Element e) { return static_cast<int>(e); }

} // namespace

Element ElementOfNumber(int n)
{
    // The last digit, kept in 0..9 for negative numbers too: -3 gives 7, which is Metal.
    int digit = (n % 10 + 10) % 10;
    static const Element kByDigit[] = {Element::Water, Element::Wood,  Element::Wood,  Element::Fire,  Element::Fire,
                                       Element::Earth, Element::Earth, Element::Metal, Element::Metal, Element::Water};
    return kByDigit[digit];
}

const char* ElementName(Element element)
{
    static const char* const kNames[] = {"木", "火", "土", "金", "水"};
    return kNames[IndexOf(element)];
}

ElementRelation RelationOf(Element a, Element b)
{
    // The distance from a to b round the cycle in ElementName's order 木火土金水. For a Wood and b
    // Metal the step is 3, so Metal overcomes Wood; step 4 (b Water) makes Water generate Wood.
    int step = (IndexOf(b) - IndexOf(a) + 5) % 5;
    switch (step) {
    case 0: return {RelationKind::Same, a, b};
    case 1: return {RelationKind::Generates, a, b}; // 木生火 …
    case 2: return {RelationKind::Overcomes, a, b}; // 木克土 …
    case 3: return {RelationKind::Overcomes, b, a};
    default: return {RelationKind::Generates, b, a};
    }
}

std::string RelationText(const ElementRelation& relation)
{
    if (relation.kind == RelationKind::Same)
        return "比和";
    return std::string(ElementName(relation.acting)) + (relation.kind == RelationKind::Generates ? "生" : "克") +
           ElementName(relation.acted);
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
    return std::string(ElementName(sancai.heaven)) + ElementName(sancai.person) + ElementName(sancai.earth);
}

} // namespace vuvu
