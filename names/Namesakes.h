#pragma once
// The whole names that are a famous person's (李白, 王羲之) or a well-known place's (张家口,
// 黄山): a family wants to know before it chooses one. The built-in text, data/namesakes.txt,
// holds a name a line, a blank and 人 or 地 ("李白 人"); a name may stand on two lines.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "FullName.h"
#include "KeyTable.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szNamesakes[];
extern const std::size_t g_nNamesakesLength;

namespace vuvu {

inline std::string_view NamesakesText() { return {g_szNamesakes, g_nNamesakesLength}; }

class Namesakes {
public:
    static constexpr std::uint8_t kPerson = 1, kPlace = 2;

    // `text` (GBK) must outlive this.
    explicit Namesakes(std::string_view text = NamesakesText());
    Namesakes(const Namesakes&) = delete;
    Namesakes& operator=(const Namesakes&) = delete;

    static const Namesakes& BuiltIn();

    // kPerson, kPlace, both or neither.
    std::uint8_t Of(const FullName& name) const
    {
        const std::uint8_t* kinds = m_names.Find(KeyOf(name));
        return kinds ? *kinds : 0;
    }
    bool Person(const FullName& name) const { return (Of(name) & kPerson) != 0; }
    // The given names (GBK) of the famous people of a surname (its GBK text).
    const std::vector<std::string_view>& PersonsOf(std::string_view surname) const;

    // A name's characters as one key, the WordKey of its GBK text.
    static std::uint64_t KeyOf(const FullName& name)
    {
        std::uint64_t key = 2 * name.Length();
        for (const DictionaryEntry* c : {name.surname[0], name.surname[1], name.given[0], name.given[1]})
            if (c)
                key = key << 16 | static_cast<unsigned char>(c->character[0]) << 8 |
                      static_cast<unsigned char>(c->character[1]);
        return key;
    }

private:
    KeyTable<std::uint8_t> m_names;
    std::unordered_map<std::uint64_t, std::vector<std::string_view>> m_persons; // by the surname's key
};

} // namespace vuvu
