/*
 * Turns a UTF-8 name into its dictionary entries and builds the JSON the chooser shows for it.
 * NameEntries and WholeName both split the text and look up each character through Entries.
 * WholeName also accepts a two-character compound surname and sorts the entries into a FullName.
 * NameDetailsJson joins the NameRowWriter row, the grid drawing and, for a single surname only,
 * the report that an in-memory dialog writes once its fields are typed and 查询 is clicked.
 */
#include "ChosenName.h"

#include <sstream>

#include "CompoundSurnames.h"
#include "GbkText.h"
#include "GridDrawing.h"
#include "JsonText.h"
#include "MemoryDialog.h"
#include "NameRowWriter.h"
#include "NameText.h"
#include "resource.h"

namespace vuvu {

namespace {

// The entries of every character of the text, or nullopt when one is not in the dictionary.
std::optional<std::vector<const DictionaryEntry*>> Entries(const GivenCharacters& text, const CharacterIndex& index)
{
    // Stops at the first character without an entry, so a name is either fully resolved or
    // rejected; the lookup's error text is not passed on.
    std::vector<const DictionaryEntry*> entries;
    std::string error;
    for (std::size_t i = 0; i < text.utf8.size(); ++i) {
        entries.push_back(LookUp(index, text, i, error));
        if (!entries.back())
            return std::nullopt;
    }
    return entries;
}

} // namespace

std::optional<std::vector<const DictionaryEntry*>> NameEntries(std::string_view nameUtf8, const CharacterIndex& index)
{
    GivenCharacters text = SplitCharacters(nameUtf8);
    if (!text.error.empty() || text.utf8.size() < 2 || text.utf8.size() > 3)
        return std::nullopt;
    // The 测名 form holds a single surname only: a compound one would be read as its first
    // character and a given one.
    if (IsCompoundSurname(text.gbk[0] + text.gbk[1]))
        return std::nullopt;
    return Entries(text, index);
}

std::optional<FullName> WholeName(std::string_view nameUtf8, const CharacterIndex& index)
{
    GivenCharacters text = SplitCharacters(nameUtf8);
    if (!text.error.empty() || text.utf8.size() < 2)
        return std::nullopt;
    // The length check above makes gbk[1] exist. A four-character name with a compound surname
    // gives givenLength 2, while a two-character one with a compound surname gives 0 and is
    // refused.
    const std::size_t surnameLength = IsCompoundSurname(text.gbk[0] + text.gbk[1]) ? 2 : 1;
    const std::size_t givenLength = text.utf8.size() - surnameLength;
    if (givenLength < 1 || givenLength > 2)
        return std::nullopt;
    std::optional<std::vector<const DictionaryEntry*>> entries = Entries(text, index);
    if (!entries)
        return std::nullopt;
    FullName name;
    for (std::size_t i = 0; i < entries->size(); ++i)
        (i < surnameLength ? name.surname[i] : name.given[i - surnameLength]) = (*entries)[i];
    return name;
}

std::string AnalysisReport(const std::vector<const DictionaryEntry*>& name)
{
    // The 测名 view's own steps: 复名 first, as it enables the second field, then the fields.
    MemoryDialog dialog;
    dialog.SetDoubleName(name.size() == 3);
    const int fields[] = {IDC_SURNAME, IDC_GIVEN1, IDC_GIVEN2};
    for (std::size_t i = 0; i < name.size(); ++i)
        dialog.Type(fields[i], name[i]->character);
    dialog.ClickQuery();
    return dialog.ControlText(IDC_RESULT);
}

std::string JudgedRow(const FullName& name)
{
    std::ostringstream out;
    NameRowWriter rows(out, RowFormat::Json, false);
    rows.Write(name);
    rows.Finish();
    return out.str();
}

std::string NameDetailsJson(std::string_view nameUtf8, const CharacterIndex& index)
{
    std::optional<FullName> name = WholeName(nameUtf8, index);
    if (!name)
        return "{}";
    std::string row = JudgedRow(*name);
    // Keeps everything from the first '{' to the last '}', so the single object of the row's array
    // is embedded without its brackets.
    row = row.substr(row.find('{'), row.rfind('}') - row.find('{') + 1);
    const bool doubleName = name->DoubleName();
    const int given2 = doubleName ? name->given[1]->strokes : 0;
    GridDrawing drawing = name->Compound()
                              ? DrawCompoundGrids(name->surname[0]->strokes, name->surname[1]->strokes,
                                                  name->given[0]->strokes, given2, doubleName)
                              : DrawGrids(name->surname[0]->strokes, name->given[0]->strokes, given2, doubleName);
    // A compound name gets JSON null, since the 测名 form cannot hold its surname; the dialog's GBK
    // text is turned into UTF-8 before quoting.
    std::string report = "null";
    if (!name->Compound()) {
        std::vector<const DictionaryEntry*> entries{name->surname[0], name->given[0]};
        if (doubleName)
            entries.push_back(name->given[1]);
        report = JsonString(GbkToUtf8(AnalysisReport(entries)));
    }
    return "{\"row\": " + row + ", \"drawing\": " + GridDrawingJson(drawing) + ", \"report\": " + report + "}";
}

} // namespace vuvu
