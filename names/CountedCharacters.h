#pragma once
// How judge, names and the page's chooser read, count and write characters beyond the window's
// form. Two ways of counting: 按繁体, the default and the method's own, counts a dictionary
// character by its traditional form, as the dictionary does (钟 17, as 鍾), and every other
// character by itself, so that each traditional form keeps its own count (鐘 20, 鍾 17); 按字形,
// as families in Taiwan and Hong Kong count, takes every character as it is written (杰 8, 云 4,
// 台 5, not 傑 12, 雲 12, 臺 14). Rows may be written in traditional characters.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "TraditionalChars.h"

namespace vuvu {

enum class StrokeCounting { Traditional, Written };

// "traditional" (按繁体) or "written" (按字形), as naming-cli's --strokes and the page name them.
std::optional<StrokeCounting> StrokeCountingNamed(std::string_view name);

struct CharacterWay {
    StrokeCounting counting = StrokeCounting::Traditional;
    bool traditional = false; // rows written in traditional characters

    friend bool operator==(const CharacterWay&, const CharacterWay&) = default;
};

class CountedCharacters {
public:
    // Both texts must outlive this.
    CountedCharacters(const CharacterIndex& dictionary, const TraditionalChars& traditional, CharacterWay way);
    CountedCharacters(const CountedCharacters&) = delete;
    CountedCharacters& operator=(const CountedCharacters&) = delete;

    // Over `dictionary` and the built-in traditional text; for the built-in dictionary made once
    // for each way (and again once the page has given its module the traditional text).
    static std::shared_ptr<const CountedCharacters> For(const CharacterIndex& dictionary, CharacterWay way);

    CharacterWay Way() const { return m_way; }
    // The characters that names chooses from: the dictionary's, each counted this way and found
    // by its own character; the dictionary itself when this way counts as it does.
    const CharacterIndex& Candidates() const { return m_copies ? *m_copies : m_dictionary; }
    // A character typed (two GBK bytes): its candidate, else the traditional text's entry of it
    // (陳 16), else nullptr.
    const DictionaryEntry* Find(std::string_view character) const;
    // The candidates' characters that a character typed means, for the characters left out: a
    // dictionary character itself; another, the one it stands for and those whose traditional form
    // it is (陳: 陈; 鍾: 钟 锺); none when it is neither.
    std::vector<std::string_view> Named(std::string_view character) const;
    // The dictionary's spelling of a character, for the rules written in it (the compound
    // surnames, the surnames' readings): the character it stands for (歐: 欧), else itself.
    std::string_view Simplified(std::string_view character) const;
    // A character of a name as rows write it: when they are written in traditional characters, a
    // dictionary character in the form it is counted by (杰 as 傑; counted as written, one of
    // Big5's own stays as it is, 杰 8); else, and for any other character, itself.
    std::string_view Shown(const DictionaryEntry& entry) const;
    // A GBK text as rows write it: in traditional characters, when they are written so, each
    // dictionary character in its traditional form, but the few that the program's texts write
    // otherwise (吉凶, not 吉兇; 丑; 复名 as 複名); else unchanged. The characters of a name are
    // written by Shown.
    std::string Written(std::string_view gbk) const;

private:
    // The count of `character` as it is written: its own.
    int WrittenCount(std::string_view character, int otherwise) const;

    const CharacterIndex& m_dictionary;
    const TraditionalChars& m_traditional;
    CharacterWay m_way;
    std::unique_ptr<CharacterIndex> m_copies; // counted as written: the dictionary with those counts
};

} // namespace vuvu
