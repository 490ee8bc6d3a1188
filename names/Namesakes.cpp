/*
 * Reads lines of a whole name, a blank and 人 or 地 into two lookups: a table from each name's key
 * to its kind bits, and for famous people a list of given names under the surname's key. The kinds
 * of a name that stands on two lines are ORed in a map first, then added to the table once, in the
 * order the names first appear. Every view points into `text`.
 */
#include "Namesakes.h"

#include "CompoundSurnames.h"
#include "TextLines.h"

namespace vuvu {

Namesakes::Namesakes(std::string_view text)
{
    // A name's kinds are gathered before the table takes it, as it takes a key once.
    std::unordered_map<std::uint64_t, std::uint8_t> kinds;
    std::vector<std::uint64_t> order;
    ForEachTextLine(text, [&](std::string_view line) {
        std::size_t blank = line.find(' ');
        // The blank at 4, 6 or 8 keeps names of two to four GBK characters, and three bytes after
        // it leave a kind of one character: "李白 人" has its blank at 4 and is 7 bytes long.
        if (blank == std::string_view::npos || blank < 4 || blank > 8 || blank % 2 != 0 || line.size() != blank + 3)
            return;
        std::string_view name = line.substr(0, blank), kind = line.substr(blank + 1);
        std::uint8_t bit = kind == "人" ? kPerson : kind == "地" ? kPlace : 0;
        if (bit == 0)
            return;
        std::uint64_t key = WordKey(name);
        auto [at, added] = kinds.try_emplace(key, 0);
        if (added)
            order.push_back(key);
        // A person listed twice enters m_persons only once.
        if (bit == kPerson && (at->second & kPerson) == 0) {
            // The compound-surname check needs more than four bytes, so a two-character name
            // always splits after its first character.
            std::size_t surname = name.size() > 4 && IsCompoundSurname(name.substr(0, 4)) ? 4 : 2;
            m_persons[WordKey(name.substr(0, surname))].push_back(name.substr(surname));
        }
        at->second |= bit;
    });
    for (std::uint64_t key : order)
        m_names.Add(key, kinds[key]);
}

const Namesakes& Namesakes::BuiltIn()
{
    static const Namesakes namesakes;
    return namesakes;
}

const std::vector<std::string_view>& Namesakes::PersonsOf(std::string_view surname) const
{
    // The static empty list lets an unknown surname still get a reference back.
    static const std::vector<std::string_view> none;
    auto at = m_persons.find(WordKey(surname));
    return at == m_persons.end() ? none : at->second;
}

} // namespace vuvu
