#include "NameList.h"

#include <algorithm>
#include <sstream>

#include "NameRowWriter.h"

namespace vuvu {

std::optional<ChoiceError> NameList::Choose(const NameChoice& choice)
{
    m_names.clear();
    m_note.clear();
    if (std::optional<ChoiceError> error = ChooseQuery(choice, m_index, m_query))
        return error;
    m_note = NoNameNote(m_query.Query(), choice.surname);
    m_names = FindNames(m_index, m_query.Query());
    return std::nullopt;
}

std::string NameList::Rows(std::size_t start, std::size_t count) const
{
    std::ostringstream out;
    NameRowWriter rows(out, RowFormat::Json, false);
    std::size_t end = start + std::min(count, m_names.size() - std::min(start, m_names.size()));
    for (std::size_t i = start; i < end; ++i)
        rows.Write(*m_query.Query().surname, *m_names[i].given1, m_names[i].given2);
    rows.Finish();
    return out.str();
}

} // namespace vuvu
