// The chooser's functions (README.md), plain C like the form's. Texts cross as UTF-8 in the
// module's memory: the page writes a choice's text where vuvu_choice_input() points, and reads
// each answer from vuvu_chooser_text() for vuvu_chooser_text_length() bytes.
#include <emscripten/emscripten.h>

#include <array>
#include <string>

#include "ChosenBirth.h"
#include "ChosenName.h"
#include "GbkText.h"
#include "JsonText.h"
#include "NameList.h"
#include "PoetryLines.h"
#include "TraditionalChars.h"

namespace {

enum ChoiceText { kSurname, kFixed, kElements, kExcluded, kFrom, kBirthDate, kBirthTime, kLongitude, kChoiceTexts };

// The switches of vuvu_choose.
enum ChoiceFlag {
    kDoubleName = 1,
    kFixedSecond = 2, // the fixed character is the second given one, not the first
    kGirl = 4,
    kAllCharacters = 8,
    kElementsChosen = 16,
    kAllWords = 32, // also the characters that no one names a child with, and the surname's own
    kVariedTones = 64,
    kEndLevel = 128,
    kEndOblique = 256,
    kSancai = 512, // neither relation of the 三才 is a 克
    kBoy = 1024,
    kWritten = 2048,     // 按字形: every character counted as written (else 按繁体)
    kTraditional = 4096, // the rows, and the report of a chosen name, in traditional characters
};

vuvu::CharacterWay WayOf(int flags)
{
    vuvu::CharacterWay way;
    way.counting = flags & kWritten ? vuvu::StrokeCounting::Written : vuvu::StrokeCounting::Traditional;
    way.traditional = flags & kTraditional;
    return way;
}

vuvu::NameList& Names()
{
    static vuvu::NameList names;
    return names;
}

std::array<std::string, kChoiceTexts> g_choice;
std::string g_answer;
std::string g_poetryLines;
std::string g_traditionalChars;

int Answer(std::string text)
{
    g_answer = std::move(text);
    return static_cast<int>(g_answer.size());
}

// A long search tells the page how far it has got: the worker that runs it posts the count on.
EM_JS(void, vuvu_report_found, (double found), {
    if (Module["onFound"])
        Module["onFound"](found);
});

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* vuvu_choice_input(int text, std::size_t bytes)
{
    std::string& input = g_choice[static_cast<std::size_t>(text) % kChoiceTexts];
    input.assign(bytes, '\0');
    return input.data();
}

// Searches every name of the choice. Answers {"count": N, "note": "...", "change": "...", "sourced":
// bool} (note and change: why none was found, and what would give names), or
// {"field": "...", "message": "..."} when the choice cannot be searched (the page's words; the
// field as names' options name it).
EMSCRIPTEN_KEEPALIVE int vuvu_choose(int flags)
{
    vuvu::NameChoice choice;
    choice.surname = g_choice[kSurname];
    choice.doubleName = flags & kDoubleName;
    (flags & kFixedSecond ? choice.second : choice.first) = g_choice[kFixed];
    choice.girl = flags & kGirl;
    choice.boy = flags & kBoy;
    choice.commonOnly = !(flags & kAllCharacters);
    if (flags & kElementsChosen)
        choice.elements = g_choice[kElements];
    choice.excluded = g_choice[kExcluded];
    choice.allWords = flags & kAllWords;
    choice.variedTones = flags & kVariedTones;
    choice.endTone = flags & kEndLevel     ? vuvu::EndTone::Level
                     : flags & kEndOblique ? vuvu::EndTone::Oblique
                                           : vuvu::EndTone::Any;
    choice.sancai = flags & kSancai;
    choice.from = g_choice[kFrom];
    choice.way = WayOf(flags);
    choice.limit = 0;
    if (std::optional<vuvu::ChoiceError> error =
            Names().Choose(choice, [](std::size_t found) { vuvu_report_found(static_cast<double>(found)); }))
        return Answer(vuvu::JsonBuilder::Object()
                          .Key("field")
                          .Text(error->field)
                          .Key("message")
                          .Text(error->words.empty() ? error->message : error->words)
                          .Done());
    return Answer(vuvu::JsonBuilder::Object()
                      .Key("count")
                      .Number(static_cast<long long>(Names().Count()))
                      .Key("note")
                      .Text(Names().Note())
                      .Key("change")
                      .Text(Names().Change())
                      .Key("sourced")
                      .Bool(!choice.from.empty())
                      .Done());
}

// Rows [start, start + count) of the last search, as names --format json prints them.
EMSCRIPTEN_KEEPALIVE int vuvu_found_rows(double start, double count)
{
    return Answer(Names().Rows(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

// For the same rows, where the given characters stand in each one's line.
EMSCRIPTEN_KEEPALIVE int vuvu_found_marks(double start, double count)
{
    return Answer(Names().SourceMarks(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

// The name of the surname text: {"row": judge's row, "drawing": its grids, "report": 查询's
// text or null, "favoured": which given characters carry an element of the elements text, with
// kElementsChosen}, or {} when it is not a whole name; read, counted and written as the flags of
// vuvu_choose (kWritten, kTraditional) say.
EMSCRIPTEN_KEEPALIVE int vuvu_name_details(int flags)
{
    return Answer(vuvu::NameDetailsJson(g_choice[kSurname], vuvu::CharacterIndex::BuiltIn(), WayOf(flags),
                                        flags & kElementsChosen ? g_choice[kElements] : std::string()));
}

// The character of the surname text described as the 测名 view describes one, counted and
// written as the flags say: {"text": the description, "form": whether the 测名 form holds it and
// counts it so}; null when it is no character of the dictionary or the traditional text.
EMSCRIPTEN_KEEPALIVE int vuvu_describe(int flags)
{
    std::shared_ptr<const vuvu::CountedCharacters> counted =
        vuvu::CountedCharacters::For(vuvu::CharacterIndex::BuiltIn(), WayOf(flags));
    bool form = false;
    std::string described = vuvu::DescribedCharacter(g_choice[kSurname], *counted, &form);
    if (described.empty())
        return Answer("null");
    return Answer(vuvu::JsonBuilder::Object()
                      .Key("text")
                      .Text(GbkToUtf8(counted->Written(*Utf8ToGbk(described))))
                      .Key("form")
                      .Bool(form)
                      .Done());
}

// A GBK text as rows in traditional characters write it (CountedCharacters::Written): the slot's
// text, UTF-8, as a JSON string.
EMSCRIPTEN_KEEPALIVE int vuvu_traditional_text(int flags)
{
    std::optional<std::string> gbk = Utf8ToGbk(g_choice[kSurname]);
    if (!gbk)
        return Answer("null");
    vuvu::CharacterWay way = WayOf(flags);
    way.traditional = true;
    return Answer(
        vuvu::JsonString(GbkToUtf8(vuvu::CountedCharacters::For(vuvu::CharacterIndex::BuiltIn(), way)->Written(*gbk))));
}

// The judged rows of the names in the surname text, one a line: a JSON array, null for a line
// that is no whole name (a shortlist's names, checked at once without their reports).
EMSCRIPTEN_KEEPALIVE int vuvu_name_rows()
{
    return Answer(vuvu::NameRowsJson(g_choice[kSurname], vuvu::CharacterIndex::BuiltIn()));
}

// The characters that a search leaves out unless it asks for all words, as one JSON string.
EMSCRIPTEN_KEEPALIVE int vuvu_unnamed_characters()
{
    std::string characters;
    for (const vuvu::DictionaryEntry& entry : vuvu::CharacterIndex::BuiltIn().Entries())
        if (entry.Unfit())
            characters += entry.character;
    return Answer(vuvu::JsonString(GbkToUtf8(characters)));
}

// The works that names can be drawn from, a JSON array of their names.
EMSCRIPTEN_KEEPALIVE int vuvu_source_works()
{
    vuvu::JsonBuilder works = vuvu::JsonBuilder::Array();
    for (std::string_view work : vuvu::SourceWorks())
        works.Text(GbkToUtf8(std::string(work)));
    return Answer(works.Done());
}

// The birth chart of the date, time and longitude texts, as bazi's JSON, or {"field", "message"}.
EMSCRIPTEN_KEEPALIVE int vuvu_birth_chart(int lateZiSameDay)
{
    return Answer(
        vuvu::BirthChartAnswer(g_choice[kBirthDate], g_choice[kBirthTime], g_choice[kLongitude], lateZiSameDay != 0));
}

// A buffer for the lines of the classics (GBK, the built-in text's format), then the module
// takes them: the page hands them over when the chooser starts.
EMSCRIPTEN_KEEPALIVE char* vuvu_poetry_input(std::size_t bytes)
{
    g_poetryLines.assign(bytes, '\0');
    return g_poetryLines.data();
}
EMSCRIPTEN_KEEPALIVE void vuvu_use_poetry_lines() { vuvu::UsePoetryLinesText(std::move(g_poetryLines)); }

// The same for the text of traditional characters (GBK, data/traditional.txt), which the module
// is built without too; handed over before any name is read with it.
EMSCRIPTEN_KEEPALIVE char* vuvu_traditional_input(std::size_t bytes)
{
    g_traditionalChars.assign(bytes, '\0');
    return g_traditionalChars.data();
}
EMSCRIPTEN_KEEPALIVE void vuvu_use_traditional_chars() { vuvu::UseTraditionalCharsText(std::move(g_traditionalChars)); }

EMSCRIPTEN_KEEPALIVE const char* vuvu_chooser_text() { return g_answer.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t vuvu_chooser_text_length() { return g_answer.size(); }

} // extern "C"
