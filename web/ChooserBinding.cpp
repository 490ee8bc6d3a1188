// The chooser's functions (README.md), plain C like the form's. Texts cross as UTF-8 in the
// module's memory: the page writes a choice's text where vuvu_choice_input() points, and reads
// each answer from vuvu_chooser_text() for vuvu_chooser_text_length() bytes.
#include <emscripten/emscripten.h>

#include <array>
#include <string>

#include "ChosenName.h"
#include "GbkText.h"
#include "GridDrawing.h"
#include "NameList.h"

namespace {

enum ChoiceText { kSurname, kFixed, kElements, kExcluded, kChoiceTexts };

// The switches of vuvu_choose.
enum ChoiceFlag {
    kDoubleName = 1,
    kFixedSecond = 2, // the fixed character is the second given one, not the first
    kGirl = 4,
    kAllCharacters = 8,
    kElementsChosen = 16,
    kAllWords = 32, // also the characters that no one names a child with, and the surname's own
};

vuvu::NameList& Names()
{
    static vuvu::NameList names;
    return names;
}

std::array<std::string, kChoiceTexts> g_choice;
std::string g_answer;

// A JSON string of a UTF-8 text.
std::string Quote(const std::string& utf8)
{
    std::string out = "\"";
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

int Answer(std::string text)
{
    g_answer = std::move(text);
    return static_cast<int>(g_answer.size());
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* vuvu_choice_input(int text, std::size_t bytes)
{
    std::string& input = g_choice[static_cast<std::size_t>(text) % kChoiceTexts];
    input.assign(bytes, '\0');
    return input.data();
}

// Searches every name of the choice. Answers {"count": N, "note": "..."}, or {"field": "...",
// "message": "..."} when the choice cannot be searched (names' words, the field they are about).
EMSCRIPTEN_KEEPALIVE int vuvu_choose(int flags)
{
    vuvu::NameChoice choice;
    choice.surname = g_choice[kSurname];
    choice.doubleName = flags & kDoubleName;
    (flags & kFixedSecond ? choice.second : choice.first) = g_choice[kFixed];
    choice.girl = flags & kGirl;
    choice.commonOnly = !(flags & kAllCharacters);
    if (flags & kElementsChosen)
        choice.elements = g_choice[kElements];
    choice.excluded = g_choice[kExcluded];
    choice.allWords = flags & kAllWords;
    choice.limit = 0;
    if (std::optional<vuvu::ChoiceError> error = Names().Choose(choice))
        return Answer("{\"field\": " + Quote(error->field) + ", \"message\": " + Quote(error->message) + "}");
    return Answer("{\"count\": " + std::to_string(Names().Count()) + ", \"note\": " + Quote(Names().Note()) + "}");
}

// Rows [start, start + count) of the last search, as names --format json prints them.
EMSCRIPTEN_KEEPALIVE int vuvu_found_rows(double start, double count)
{
    return Answer(Names().Rows(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

// The name of the surname text: {"row": judge's row, "drawing": its grids, "report": 查询's
// text}, or {} when it is not a whole name of dictionary characters.
EMSCRIPTEN_KEEPALIVE int vuvu_name_details()
{
    const vuvu::CharacterIndex& index = vuvu::CharacterIndex::BuiltIn();
    auto name = vuvu::NameEntries(g_choice[kSurname], index);
    if (!name)
        return Answer("{}");
    std::string row = vuvu::JudgedRow(*name);
    row = row.substr(row.find('{'), row.rfind('}') - row.find('{') + 1);
    bool doubleName = name->size() == 3;
    vuvu::GridDrawing drawing =
        vuvu::DrawGrids((*name)[0]->strokes, (*name)[1]->strokes, doubleName ? (*name)[2]->strokes : 0, doubleName);
    return Answer("{\"row\": " + row + ", \"drawing\": " + vuvu::GridDrawingJson(drawing) +
                  ", \"report\": " + Quote(GbkToUtf8(vuvu::AnalysisReport(*name))) + "}");
}

// The characters that a search leaves out unless it asks for all words, as one JSON string.
EMSCRIPTEN_KEEPALIVE int vuvu_unnamed_characters()
{
    std::string characters;
    for (const vuvu::DictionaryEntry& entry : vuvu::CharacterIndex::BuiltIn().Entries())
        if (entry.unnamed)
            characters += entry.character;
    return Answer(Quote(GbkToUtf8(characters)));
}

EMSCRIPTEN_KEEPALIVE const char* vuvu_chooser_text() { return g_answer.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t vuvu_chooser_text_length() { return g_answer.size(); }

} // extern "C"
