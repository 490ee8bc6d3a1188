#pragma once
// How common a character is in real given names: its share of the characters of men's names, of
// women's, and of both (the mean of the two, as men's names are about twice as many in the
// counts), in millionths, and the class a family reads it by: 常见 from 0.1%, 较常见 from 0.01%,
// else 少见. The built-in text, data/char_commonness.txt, holds a line per character that the
// counts hold, its two GBK bytes and the three shares ("浩 2113 3755 471"); a character without a
// line stands in no counted name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The built-in text, generated from data/ at global scope.
extern const char g_szCharCommonness[];
extern const std::size_t g_nCharCommonnessLength;

namespace vuvu {

inline std::string_view CharCommonnessText() { return {g_szCharCommonness, g_nCharCommonnessLength}; }

struct Commonness {
    int both = 0, male = 0, female = 0; // millionths
};

class CharacterCommonness {
public:
    explicit CharacterCommonness(std::string_view text = CharCommonnessText());

    static const CharacterCommonness& BuiltIn();

    // Of a character's two GBK bytes; all zero when the counts do not hold it.
    Commonness Of(std::string_view character) const;

    // 常见, 较常见 or 少见 for a share in millionths (GBK).
    static std::string_view ClassOf(int millionths);
    // The class and the shares as a row shows them: 常见 0.21%，男 0.38%，女 0.05% (GBK).
    static std::string Text(const Commonness& c);

private:
    std::vector<Commonness> m_shares; // by GBK slot
    std::vector<bool> m_read;         // by GBK slot: a line was read, so that a later one is not
};

} // namespace vuvu
