#include "ChosenName.h"

#include <sstream>

#include "CompoundSurnames.h"
#include "MemoryDialog.h"
#include "NameRowWriter.h"
#include "NameText.h"
#include "resource.h"

namespace vuvu {

std::optional<std::vector<const DictionaryEntry*>> NameEntries(std::string_view nameUtf8, const CharacterIndex& index)
{
    GivenCharacters text = SplitCharacters(nameUtf8);
    if (!text.error.empty() || text.utf8.size() < 2 || text.utf8.size() > 3)
        return std::nullopt;
    // The 测名 form holds a single surname only: a compound one would be read as its first
    // character and a given one.
    if (IsCompoundSurname(text.gbk[0] + text.gbk[1]))
        return std::nullopt;
    std::vector<const DictionaryEntry*> entries;
    std::string error;
    for (std::size_t i = 0; i < text.utf8.size(); ++i) {
        entries.push_back(LookUp(index, text, i, error));
        if (!entries.back())
            return std::nullopt;
    }
    return entries;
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

std::string JudgedRow(const std::vector<const DictionaryEntry*>& name)
{
    std::ostringstream out;
    NameRowWriter rows(out, RowFormat::Json, false);
    rows.Write(*name[0], *name[1], name.size() == 3 ? name[2] : nullptr);
    rows.Finish();
    return out.str();
}

} // namespace vuvu
