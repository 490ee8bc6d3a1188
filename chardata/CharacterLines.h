#pragma once
// A text of one line per character, "字 value" (GBK), found by the character: the Cantonese
// readings (Jyutping, "陳 can4") and the English glosses ("明 bright, light, brilliant; clear")
// of the dictionary's and the traditional text's characters.
#include <cstddef>
#include <string_view>
#include <vector>

// The built-in texts, generated from data/ at global scope; the glosses are empty in the page's
// module, which does without them.
extern const char g_szJyutping[];
extern const std::size_t g_nJyutpingLength;
extern const char g_szGlosses[];
extern const std::size_t g_nGlossesLength;

namespace vuvu {

class CharacterLines {
public:
    explicit CharacterLines(std::string_view text);

    // The built-in texts, each indexed once, when first asked for.
    static const CharacterLines& Jyutping();
    static const CharacterLines& Glosses();

    // The value of `character` (two GBK bytes), or empty when the text has no line for it. A
    // line's first two bytes name its character and a blank follows; a line that repeats a
    // character, or whose character is not a two-byte one, is not read.
    std::string_view Of(std::string_view character) const;

private:
    std::vector<std::string_view> m_values; // per GBK slot
};

} // namespace vuvu
