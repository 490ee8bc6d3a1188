#pragma once
// A small stroke dictionary and common-character list in the built-in texts' format, whose
// passing names can be worked out by hand. Their counts are the fixture's own.
#include <string>

#include "CharacterIndex.h"

// 孙 10 strokes; 丁 2, 玉 5, 行 and 羽 6, 君 7. Common, in rank order: 君 行 丁 玉; 孙 and 羽
// are not. Name use: 玉 5; 君, 行 and 羽 3; 丁 1; 孙 none. The fixture's list of characters that
// no one names a child with is empty.
inline std::string NameFixtureDictionary()
{
    std::string text;
    for (int n = 1; n <= 31; ++n) {
        text += std::to_string(n) + "\n";
        if (n == 2)
            text += "丁(火)(ding、zheng) \n";
        if (n == 5)
            text += "玉(木)(yu) \n";
        if (n == 6)
            text += "行(水)(xing) \n" + std::string(80, '-') + "\n羽(土)(yu) \n";
        if (n == 7)
            text += "君(木)(jun) \n";
        if (n == 10)
            text += "孙(金)(sun) \n";
    }
    return text;
}

inline std::string NameFixtureCommonList() { return "君行丁玉 "; }

inline std::string NameFixtureNameUse() { return "玉 5\n君 3\n行 3\n羽 3\n丁 1\n"; }

struct NameFixture {
    NameFixture() = default;
    NameFixture(const NameFixture&) = delete; // the index views the texts
    NameFixture& operator=(const NameFixture&) = delete;

    std::string dictionary = NameFixtureDictionary();
    std::string common = NameFixtureCommonList();
    std::string nameUse = NameFixtureNameUse();
    vuvu::CharacterIndex index{dictionary, common, nameUse, ""};

    const vuvu::DictionaryEntry* Entry(const char* gbk) const { return index.Find(gbk); }
};
