#include "ChosenName.h"

#include <algorithm>

#include <sstream>
#include <vector>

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
    const DictionaryEntry* entry = CharacterIndex::BuiltIn().Find(character.character);
    return entry && entry->strokes == character.strokes;
}

} // namespace

bool FormHolds(const FullName& name)
{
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
    if (!text.error.empty() || text.gbk.size() != 1 || text.gbk[0].size() != 2)
        return {};
    const DictionaryEntry* entry = counted.Find(text.gbk[0]);
    if (!entry)
        return {};
    if (formHolds)
        *formHolds = FormHoldsCharacter(*entry);
    return GbkToUtf8(std::string(entry->token) + " " + std::to_string(entry->strokes) + "笔");
}

std::string AnalysisReport(const FullName& name)
{
    // The 测名 view's own steps: 复名 first, as it enables the second field, then the fields.
    MemoryDialog dialog;
    dialog.SetDoubleName(name.DoubleName());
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

std::string NameDetailsJson(std::string_view nameUtf8, const CharacterIndex& index, CharacterWay way)
{
    std::shared_ptr<const CountedCharacters> counted = CountedCharacters::For(index, way);
    std::optional<FullName> name = WholeName(nameUtf8, *counted);
    if (!name)
        return "{}";
    std::string row = JudgedRow(*name, counted.get());
    row = row.substr(row.find('{'), row.rfind('}') - row.find('{') + 1);
    const bool doubleName = name->DoubleName();
    const int given2 = doubleName ? name->given[1]->strokes : 0;
    GridDrawing drawing = name->Compound()
                              ? DrawCompoundGrids(name->surname[0]->strokes, name->surname[1]->strokes,
                                                  name->given[0]->strokes, given2, doubleName)
                              : DrawGrids(name->surname[0]->strokes, name->given[0]->strokes, given2, doubleName);
    const std::string report =
        FormHolds(*name) ? JsonString(GbkToUtf8(counted->Written(AnalysisReport(*name)))) : "null";
    return "{\"row\": " + row + ", \"drawing\": " + GridDrawingJson(drawing) + ", \"report\": " + report +
           ", \"compound\": " + (name->Compound() ? "true" : "false") + "}";
}

std::string NameRowsJson(std::string_view namesUtf8, const CharacterIndex& index)
{
    // One writer for every row: it writes each surname's pieces once. Its JSON has one row a
    // line between "[" and "]".
    std::vector<bool> whole;
    std::ostringstream out;
    NameRowWriter writer(out, RowFormat::Json, false);
    for (std::size_t at = 0; at <= namesUtf8.size();) {
        std::size_t end = std::min(namesUtf8.find('\n', at), namesUtf8.size());
        std::optional<FullName> name = WholeName(namesUtf8.substr(at, end - at), index);
        whole.push_back(name.has_value());
        if (name)
            writer.Write(*name);
        at = end + 1;
    }
    writer.Finish();
    const std::string text = out.str();
    std::string rows = "[";
    std::size_t line = text.find('{');
    for (bool isName : whole) {
        std::string row = "null";
        if (isName) {
            std::size_t end = text.find('\n', line);
            row = text.substr(line, end - line);
            if (!row.empty() && row.back() == ',')
                row.pop_back();
            line = end + 1;
        }
        rows += (rows.size() > 1 ? ", " : "") + row;
    }
    return rows + "]";
}

} // namespace vuvu
