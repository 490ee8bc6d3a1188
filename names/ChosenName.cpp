#include "ChosenName.h"

#include <sstream>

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
    row = row.substr(row.find('{'), row.rfind('}') - row.find('{') + 1);
    const bool doubleName = name->DoubleName();
    const int given2 = doubleName ? name->given[1]->strokes : 0;
    GridDrawing drawing = name->Compound()
                              ? DrawCompoundGrids(name->surname[0]->strokes, name->surname[1]->strokes,
                                                  name->given[0]->strokes, given2, doubleName)
                              : DrawGrids(name->surname[0]->strokes, name->given[0]->strokes, given2, doubleName);
    const std::string report = name->Compound() ? "null" : JsonString(GbkToUtf8(AnalysisReport(*name)));
    return "{\"row\": " + row + ", \"drawing\": " + GridDrawingJson(drawing) + ", \"report\": " + report + "}";
}

} // namespace vuvu
