#pragma once
// The built-in lines of the classics (诗经, 楚辞, 论语, 唐诗三百首, 宋词三百首), from which names
// with a source are drawn. GBK, one line of text each: a poem's header, its work, title and
// author separated by tabs (the author may be empty), then the poem's lines, each the text
// between two punctuation marks (窈窕淑女) and holding at least two dictionary characters.
#include <cstddef>
#include <string>
#include <string_view>

#include "TextLines.h"

// The built-in text, generated from data/ at global scope.
extern const char g_szPoetryLines[];
extern const std::size_t g_nPoetryLinesLength;

namespace vuvu {

// The lines' text: the built-in one, or the one given to UsePoetryLinesText.
std::string_view PoetryLinesText();
// The web page's module holds no lines of its own (they would double its download and slow its
// opening for every family that never asks for a source); the page hands it the text, GBK in
// the built-in text's format, when the chooser starts, before any search: the lines a search
// keeps view the text.
void UsePoetryLinesText(std::string text);

struct PoemLine {
    std::string_view work, title, author; // GBK
    std::string_view line;                // GBK, its characters only
};

// Calls visit(PoemLine) for each line of `text` in order; a line before the first header, or a
// header without its three fields, is passed over.
template <typename Visit> void ForEachPoemLine(std::string_view text, Visit visit)
{
    PoemLine current;
    bool inPoem = false;
    ForEachTextLine(text, [&](std::string_view line) {
        std::size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            std::size_t second = line.find('\t', tab + 1);
            inPoem = second != std::string_view::npos && line.find('\t', second + 1) == std::string_view::npos;
            if (inPoem) {
                current.work = line.substr(0, tab);
                current.title = line.substr(tab + 1, second - tab - 1);
                current.author = line.substr(second + 1);
            }
            return;
        }
        if (inPoem && !line.empty()) {
            current.line = line;
            visit(current);
        }
    });
}

} // namespace vuvu
