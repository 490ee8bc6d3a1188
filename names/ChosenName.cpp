/*
 * Turns a typed UTF-8 name into a FullName and renders it for the chooser: a judged row, the grid
 * drawing, the 测名 report and the favoured characters, or rows for many names at once. The report
 * comes from driving a MemoryDialog as a user would, so it is produced only for names that
 * FormHolds accepts. Details are read, counted and written through the CountedCharacters that For
 * gives for the index and way.
 */
#include "ChosenName.h"

#include <algorithm>

#include <sstream>
#include <vector>

#include "FavouredCharacters.h"
#include "GbkText.h"
#include "GridDrawing.h"
#include "JsonText.h"
#include "MemoryDialog.h"
#include "NameRowWriter.h"
#include "NameText.h"
#include "resource.h"

namespace vuvu {

std::optional<FullName> WholeName(std::string_view nameUtf8, const CharacterIndex& index)
{
    GivenCharacters text = SplitCharacters(nameUtf8);
    std::string error = text.error;
    // A splitting error stops before reading. Any error from ReadFullName is discarded here, so
    // callers see only nullopt.
    return error.empty() ? ReadFullName(text, index, error) : std::nullopt;
}

std::optional<FullName> WholeName(std::string_view nameUtf8, const CountedCharacters& counted)
{
    GivenCharacters text = SplitCharacters(nameUtf8);
    std::string error = text.error;
    return error.empty() ? ReadFullName(text, counted, error) : std::nullopt;
}

namespace {

// The dictionary's character, counted as the dictionary counts it.
bool FormHoldsCharacter(const DictionaryEntry& character)
{
    // Checks against the built-in dictionary, not the counted copy. A character recounted under
    // written counting, or one found only in the traditional text, therefore fails, because the
    // form counts by the dictionary alone.
    const DictionaryEntry* entry = CharacterIndex::BuiltIn().Find(character.character);
    return entry && entry->strokes == character.strokes;
}

} // namespace

bool FormHolds(const FullName& name)
{
    // The form has a single surname field.
    if (name.Compound())
        return false;
    for (std::size_t i = 0; i < name.Length(); ++i)
        if (!FormHoldsCharacter(name.At(i)))
            return false;
    return true;
}

std::string DescribedCharacter(std::string_view utf8, const CountedCharacters& counted, bool* formHolds)
{
    GivenCharacters text = SplitCharacters(utf8);
    // Accepts exactly one character of two GBK bytes; ASCII or several characters give an empty
    // result.
    if (!text.error.empty() || text.gbk.size() != 1 || text.gbk[0].size() != 2)
        return {};
    const DictionaryEntry* entry = counted.Find(text.gbk[0]);
    if (!entry)
        return {};
    // `formHolds` is written only when a character is found, and is left untouched on an empty
    // return.
    if (formHolds)
        *formHolds = FormHoldsCharacter(*entry);
    return GbkToUtf8(std::string(entry->token) + " " + std::to_string(entry->strokes) + "笔");
}

std::string AnalysisReport(const FullName& name)
{
    // The 测名 view's own steps: 复名 first, as it enables the second field, then the fields.
    MemoryDialog dialog;
    // Sets 复名 before typing so that the second given field is enabled when its character arrives.
    dialog.SetDoubleName(name.DoubleName());
    // One field per position: surname, then the first and second given characters.
    const int fields[] = {IDC_SURNAME, IDC_GIVEN1, IDC_GIVEN2};
    for (std::size_t i = 0; i < name.Length(); ++i)
        dialog.Type(fields[i], name.At(i).character);
    dialog.ClickQuery();
    return dialog.ControlText(IDC_RESULT);
}

std::string JudgedRow(const FullName& name, const CountedCharacters* counted)
{
    std::ostringstream out;
    NameRowWriter rows(out, RowFormat::Json, false, false, counted);
    rows.Write(name);
    rows.Finish();
    return out.str();
}

std::string NameDetailsJson(std::string_view nameUtf8, const CharacterIndex& index, CharacterWay way,
                            std::string_view favouredUtf8)
{
    // The shared pointer keeps the counting alive while the writer below holds its raw pointer.
    std::shared_ptr<const CountedCharacters> counted = CountedCharacters::For(index, way);
    std::optional<FullName> name = WholeName(nameUtf8, *counted);
    if (!name)
        return "{}";
    std::ostringstream unused;
    // Object returns the row itself, so nothing written to the stream is read.
    std::string row = NameRowWriter(unused, RowFormat::Json, false, false, counted.get()).Object(*name);
    const bool doubleName = name->DoubleName();
    // A single given name passes 0 strokes for the missing second character.
    const int given2 = doubleName ? name->given[1]->strokes : 0;
    // A compound surname's grids take the strokes of both surname characters.
    GridDrawing drawing = name->Compound()
                              ? DrawCompoundGrids(name->surname[0]->strokes, name->surname[1]->strokes,
                                                  name->given[0]->strokes, given2, doubleName)
                              : DrawGrids(name->surname[0]->strokes, name->given[0]->strokes, given2, doubleName);
    JsonBuilder details = JsonBuilder::Object();
    details.Key("row").Json(row).Key("drawing").Json(GridDrawingJson(drawing)).Key("report");
    if (FormHolds(*name))
        details.Text(GbkToUtf8(counted->Written(AnalysisReport(*name))));
    else
        details.Null();
    return details.Key("compound")
        .Bool(name->Compound())
        .Key("favoured")
        .Json(FavouredCharactersJson(*name, favouredUtf8, *counted))
        .Done();
}

std::string NameRowsJson(std::string_view namesUtf8, const CharacterIndex& index)
{
    // One writer for every row: it renders each surname's pieces once.
    std::ostringstream unused;
    NameRowWriter writer(unused, RowFormat::Json, false);
    JsonBuilder rows = JsonBuilder::Array();
    // The `<=` and the clamp of npos to the size give one element per line, including the empty
    // text after a trailing newline. Array positions therefore match line positions.
    for (std::size_t at = 0; at <= namesUtf8.size();) {
        std::size_t end = std::min(namesUtf8.find('\n', at), namesUtf8.size());
        std::optional<FullName> name = WholeName(namesUtf8.substr(at, end - at), index);
        if (name)
            rows.Json(writer.Object(*name));
        else
            rows.Null();
        // Past the last line, `end + 1` exceeds the size and ends the loop.
        at = end + 1;
    }
    return rows.Done();
}

} // namespace vuvu
