/*
 * Checks the built-in poetry text through ForEachPoemLine, which calls back once for each poem
 * line with the work, title, author and line it belongs to. One test walks the whole text for the
 * five works in order and for sample lines a reader can look up; one checks the bytes of every
 * line; one feeds a small made-up text to show which lines the parser passes over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PoetryLines.h"
#include "StrokeDict.h"

using namespace vuvu;

namespace {

// A reader can check these lines in the works themselves.
TEST(PoetryLinesData, HoldsTheLinesOfTheFiveWorksInOrder)
{
    std::vector<std::string> works;
    std::map<std::string, std::string> firstPoem;
    // Each flag turns true at its sample line and, being ORed, stays true for the rest of the
    // walk.
    bool guanju = false, lisao = false, xueer = false, guanque = false, sushi = false;
    ForEachPoemLine(PoetryLinesText(), [&](const PoemLine& l) {
        std::string work(l.work);
        // A work is pushed only when it differs from the one before, so a work that came back
        // later in the text would be listed twice and fail the comparison below.
        if (works.empty() || works.back() != work)
            works.push_back(work);
        // emplace leaves an existing key alone, so each work keeps the title of its first line.
        firstPoem.emplace(work, std::string(l.title));
        guanju = guanju || (l.work == "诗经" && l.title == "关雎" && l.author.empty() && l.line == "窈窕淑女");
        lisao = lisao || (l.work == "楚辞" && l.title == "离骚" && l.author == "屈原" && l.line == "名余曰正则兮");
        xueer = xueer || (l.work == "论语" && l.title == "学而篇" && l.line == "学而时习之");
        guanque = guanque ||
                  (l.work == "唐诗三百首" && l.title == "登鹳雀楼" && l.author == "王之涣" && l.line == "欲穷千里目");
        sushi = sushi || (l.work == "宋词三百首" && l.author == "苏轼" && l.line == "明月几时有");
    });
    EXPECT_EQ(works, (std::vector<std::string>{"诗经", "楚辞", "论语", "唐诗三百首", "宋词三百首"}))
        << "each work once, in the text's order";
    EXPECT_EQ(firstPoem["诗经"], "关雎");
    EXPECT_TRUE(guanju);
    EXPECT_TRUE(lisao);
    EXPECT_TRUE(xueer);
    EXPECT_TRUE(guanque) << "唐诗三百首 in simplified characters";
    EXPECT_TRUE(sushi);
}

TEST(PoetryLinesData, EveryLineHoldsTwoDictionaryCharactersAndNoMark)
{
    std::size_t lines = 0;
    std::string_view text = PoetryLinesText();
    EXPECT_LE(text.size(), 2'000'000u);
    ForEachPoemLine(text, [&](const PoemLine& l) {
        ++lines;
        std::size_t inDictionary = 0;
        // A line with an odd byte count cannot be two-byte characters only, so the loop is skipped
        // and the line fails.
        bool characters = l.line.size() % 2 == 0;
        for (std::size_t i = 0; characters && i < l.line.size(); i += 2) {
            // Two-byte characters, none of GBK's marks (leads A1 to A9).
            unsigned lead = static_cast<unsigned char>(l.line[i]);
            // A lead below 0x81 is ASCII; leads A1 to A9 are punctuation and symbols.
            characters = lead >= 0x81 && !(lead >= 0xA1 && lead <= 0xA9);
            inDictionary += FindEntry(l.line.data() + i, 2) != nullptr;
        }
        EXPECT_TRUE(characters) << std::string(l.line);
        EXPECT_GE(inDictionary, 2u) << std::string(l.line);
        EXPECT_FALSE(l.work.empty());
        EXPECT_FALSE(l.title.empty()) << std::string(l.line);
    });
    EXPECT_GE(lines, 20000u);
}

TEST(PoemLines, PassesOverWhatIsNoPoemOrNoLine)
{
    std::vector<std::string> seen;
    // The text before the first header yields nothing, the empty line is skipped, the line after
    // the malformed header is dropped, and the last line counts though no newline ends it.
    ForEachPoemLine("before\n诗经\t关雎\t\n关关雎鸠\n\n在河之洲\nbad\theader\n不见\n论语\t学而篇\t孔子\n学而",
                    [&](const PoemLine& l) {
                        seen.push_back(std::string(l.work) + "|" + std::string(l.title) + "|" + std::string(l.author) +
                                       "|" + std::string(l.line));
                    });
    EXPECT_EQ(seen, (std::vector<std::string>{"诗经|关雎||关关雎鸠", "诗经|关雎||在河之洲", "论语|学而篇|孔子|学而"}));
}

} // namespace
