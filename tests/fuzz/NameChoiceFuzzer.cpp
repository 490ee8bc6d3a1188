// A names choice as the page's chooser and naming-cli names make it: two bytes of switches (see
// Decode), then the texts one a line (surname, --first, --second, --element, --exclude, --from),
// into ChooseQuery and, when it is taken, the search with a limit of 1 to 8 names. A refusal
// names the field at fault (a clash of two choices names none), and that field alone, with the
// others left as the defaults, is refused again beside it; every name found has the surname and
// fixed character chosen, given characters that the filters let through, passes as judge's row
// says and reads back as the same name, more 大吉 grids first, each once.
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "GbkText.h"
#include "NameCautions.h"
#include "NameChoice.h"
#include "NameJudge.h"
#include "NameRowWriter.h"
#include "NameSearch.h"
#include "NameSound.h"
#include "NameText.h"
#include "Sancai.h"

using namespace vuvu;
using vuvu::fuzz::Fail;
using vuvu::fuzz::Shown;

namespace {

const std::string kFields[] = {"surname", "--first", "--second", "--element", "--exclude", "--from"};

NameChoice Decode(const std::uint8_t* data, std::size_t size)
{
    NameChoice choice;
    const unsigned flags = size > 0 ? data[0] : 0, more = size > 1 ? data[1] : 0;
    choice.doubleName = !(flags & 1);
    // Three bits for the whole dictionary: its searches, some five times as long as those of the
    // common characters and along the same paths, are then an eighth of the inputs.
    choice.commonOnly = (flags & 0x82) != 0x82 || !(more & 0x40);
    choice.girl = flags & 4;
    choice.allWords = flags & 8;
    choice.variedTones = flags & 16;
    choice.sancai = flags & 32;
    choice.endTone = (more & 3) == 1 ? EndTone::Level : (more & 3) == 2 ? EndTone::Oblique : EndTone::Any;
    choice.limit = 1 + (more >> 2 & 7);
    choice.boy = more & 32;
    std::string_view rest = size > 2 ? std::string_view(reinterpret_cast<const char*>(data + 2), size - 2) : "";
    std::string texts[6];
    for (std::string& text : texts) {
        std::size_t end = rest.find('\n');
        text = rest.substr(0, end);
        rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    }
    choice.surname = texts[0];
    choice.first = texts[1];
    choice.second = texts[2];
    // The page leaves the elements out when none is ticked.
    if (flags & 64)
        choice.elements = texts[3];
    choice.excluded = texts[4];
    choice.from = texts[5];
    return choice;
}

// The choice with field `f` alone as it was, the others as the defaults.
NameChoice Alone(const NameChoice& choice, std::size_t f)
{
    NameChoice alone;
    alone.surname = f == 0 ? choice.surname : GbkToUtf8("孙");
    alone.doubleName = true;
    if (f == 1)
        alone.first = choice.first;
    if (f == 2)
        alone.second = choice.second;
    if (f == 3)
        alone.elements = choice.elements;
    if (f == 4)
        alone.excluded = choice.excluded;
    if (f == 5)
        alone.from = choice.from;
    return alone;
}

bool AllUtf8(const NameChoice& c)
{
    return fuzz::IsUtf8(c.surname) && fuzz::IsUtf8(c.first) && fuzz::IsUtf8(c.second) &&
           fuzz::IsUtf8(c.elements.value_or("")) && fuzz::IsUtf8(c.excluded) && fuzz::IsUtf8(c.from);
}

void CheckRefusal(const NameChoice& choice, const ChoiceError& error, const CharacterIndex& index)
{
    const std::string text = error.Text();
    if (error.message.empty() || !fuzz::IsOneLine(text) || (AllUtf8(choice) && !fuzz::IsUtf8(text)))
        Fail("a refusal without a message of one line of UTF-8: " + Shown(text));
    if (fuzz::ActsOnTerminal(text))
        Fail("a refusal whose message holds what a terminal acts on: " + Shown(text));
    // The page's words: Chinese, so no byte of ASCII letters would do, and one line.
    if (error.words.empty() || !fuzz::IsOneLine(error.words) || (AllUtf8(choice) && !fuzz::IsUtf8(error.words)))
        Fail("a refusal without the page's words on one line: " + Shown(error.words));
    if (error.field.empty()) {
        // Two choices that clash: a fixed character where there is none to fix, both fixed, or
        // one both fixed and left out.
        const bool clash = (!choice.doubleName && (!choice.first.empty() || !choice.second.empty())) ||
                           (!choice.first.empty() && !choice.second.empty()) || (choice.boy && choice.girl) ||
                           text.find("both fixed and excluded") != text.npos;
        if (!clash)
            Fail("a refusal that names no field: " + Shown(text));
        return;
    }
    std::size_t f = 0;
    while (f < std::size(kFields) && kFields[f] != error.field)
        ++f;
    if (f == std::size(kFields))
        Fail("a refusal names no field of the choice: " + Shown(text));
    ChosenQuery chosen;
    std::optional<ChoiceError> again = ChooseQuery(Alone(choice, f), index, chosen);
    if (!again || again->field != error.field)
        Fail("the field " + error.field + " alone is not refused (" + Shown(text) +
             "), with the others left: " + (again ? Shown(again->Text()) : "taken"));
}

// The characters of a list as ChooseQuery reads it, GBK.
std::set<std::string> ListOf(const std::string& utf8)
{
    std::set<std::string> characters;
    for (const std::string& c : SplitCharacters(utf8).gbk)
        if (c.size() == 2)
            characters.insert(c);
    return characters;
}

void CheckName(const NameChoice& choice, const NameQuery& query, const FullName& name, const CharacterIndex& index)
{
    const std::string shown = Shown(GbkToUtf8(name.Text()));
    if (name.surname[0] != query.surname || name.surname[1] != query.surname2 || !name.given[0] ||
        name.DoubleName() != choice.doubleName)
        Fail("a name found is not of the surname and shape chosen: " + shown);
    if ((query.first && name.given[0] != query.first) || (query.second && name.given[1] != query.second))
        Fail("a name found has not the fixed character: " + shown);
    const std::set<std::string> elements = choice.elements ? ListOf(*choice.elements) : std::set<std::string>{};
    const std::set<std::string> excluded = ListOf(choice.excluded);
    for (int g = 0; g < (name.DoubleName() ? 2 : 1); ++g) {
        const DictionaryEntry& e = *name.given[g];
        if (&e == query.first || &e == query.second)
            continue;
        const bool surnames = &e == query.surname || &e == query.surname2;
        const NameGender other = choice.boy ? NameGender::Girl : choice.girl ? NameGender::Boy : NameGender::Either;
        if ((choice.commonOnly && !e.Common()) || (!elements.empty() && !elements.count(std::string(e.element))) ||
            excluded.count(std::string(e.character)) || (!choice.allWords && (e.Unfit() || surnames)) ||
            (other != NameGender::Either && e.gender == other))
            Fail("the filters do not let through character " + std::to_string(g + 1) + " of " + shown);
    }
    if (!choice.allWords && NameCautions::BuiltIn().Offends(name))
        Fail("a name with a caution found without all words: " + shown);
    const NameJudgement j = JudgeFullName(name);
    if (!j.passes || (choice.girl && j.widowGrid) || (choice.sancai && SancaiOf(j.grids).Overcomes()))
        Fail("a name found does not pass as chosen: " + shown);
    if (choice.variedTones || choice.endTone != EndTone::Any) {
        const NameSound sound = SoundOf(name);
        const int last = sound.syllables[name.Length() - 1].tone;
        if ((choice.variedTones && sound.sameTone) || (choice.endTone == EndTone::Level && !IsLevelTone(last)) ||
            (choice.endTone == EndTone::Oblique && !IsObliqueTone(last)))
            Fail("a name found does not sound as chosen: " + shown);
    }
    // judge reads the name's text back as the same name.
    GivenCharacters text = SplitCharacters(GbkToUtf8(name.Text()));
    std::string error;
    std::optional<FullName> read = text.error.empty() ? ReadFullName(text, index, error) : std::nullopt;
    if (!read || read->Length() != name.Length())
        Fail("judge does not read the name found " + shown + ": " + error);
    for (std::size_t i = 0; i < name.Length(); ++i)
        if (&read->At(i) != &name.At(i))
            Fail("judge reads the name found " + shown + " as another");
}

// judge's TSV rows of the names: each line's 合格 says yes.
void CheckRows(const std::string& rows, std::size_t count)
{
    static const std::string passes = GbkToUtf8("合格");
    std::size_t column = 0, lines = 0;
    std::istringstream in(rows);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string_view> fields;
        for (std::size_t at = 0;;) {
            std::size_t tab = line.find('\t', at);
            fields.push_back(std::string_view(line).substr(at, tab - at));
            if (tab == line.npos)
                break;
            at = tab + 1;
        }
        if (lines++ == 0) {
            while (column < fields.size() && fields[column] != passes)
                ++column;
            if (column == fields.size())
                Fail("judge's header has no passes column");
        } else if (column >= fields.size() || fields[column] != "yes") {
            Fail("judge's row of a name found does not pass: " + Shown(line));
        }
    }
    if (lines != count + 1)
        Fail("judge's TSV has " + std::to_string(lines) + " lines for " + std::to_string(count) + " names");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CharacterIndex& index = CharacterIndex::BuiltIn();
    const NameChoice choice = Decode(data, size);
    ChosenQuery chosen;
    if (std::optional<ChoiceError> error = ChooseQuery(choice, index, chosen)) {
        CheckRefusal(choice, *error, index);
        return 0;
    }
    const NameQuery& query = chosen.Query();
    if (!query.surname || query.limit != choice.limit)
        Fail("a choice taken without its surname or limit");

    std::vector<FullName> found;
    std::vector<std::pair<std::size_t, std::size_t>> sources; // line, count
    FullName name;
    name.surname[0] = query.surname;
    name.surname[1] = query.surname2;
    if (const std::vector<PoemLine>* lines = chosen.Sources()) {
        for (const SourcedName& s : FindSourcedNames(index, query, *lines)) {
            name.given[0] = s.name.given1;
            name.given[1] = s.name.given2;
            found.push_back(name);
            if (s.line >= lines->size() || s.lineCount == 0 ||
                SourcePlaces((*lines)[s.line].line, *s.name.given1, s.name.given2).empty())
                Fail("a name found is not in its line: " + Shown(GbkToUtf8(name.Text())));
        }
    } else {
        ForEachName(index, query, [&](const FoundName& n) {
            name.given[0] = n.given1;
            name.given[1] = n.given2;
            found.push_back(name);
        });
    }
    if (found.size() > choice.limit)
        Fail("the search found more names than its limit");
    std::ostringstream tsv;
    NameRowWriter rows(tsv, RowFormat::Tsv, false);
    std::set<std::string> seen;
    int level = 100;
    for (const FullName& n : found) {
        CheckName(choice, query, n, index);
        if (!seen.insert(n.Text()).second)
            Fail("a name found twice: " + Shown(GbkToUtf8(n.Text())));
        const int very = JudgeFullName(n).veryLuckyGrids;
        if (very > level)
            Fail("a name with more very lucky grids after one with fewer: " + Shown(GbkToUtf8(n.Text())));
        level = very;
        rows.Write(n);
    }
    rows.Finish();
    CheckRows(tsv.str(), found.size());
    return 0;
}
