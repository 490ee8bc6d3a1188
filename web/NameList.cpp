/*
 * Holds the result of one name search and serves it in JSON slices; Choose must run before Rows
 * reads anything, and each Choose replaces the previous list.
 */
#include "NameList.h"

#include <algorithm>
#include <sstream>

#include "NameRowWriter.h"

namespace vuvu {

std::optional<ChoiceError> NameList::Choose(const NameChoice& choice)
{
    // Cleared first, so a refused choice leaves no names or note behind.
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
    // Clamps to the list: with 10 names, start 8 and count 5 give end 10; start 12 gives end 12
    // and no row at all.
    std::size_t end = start + std::min(count, m_names.size() - std::min(start, m_names.size()));
    FullName name;
    name.surname[0] = m_query.Query().surname;
    name.surname[1] = m_query.Query().surname2; // a compound surname's second character
    for (std::size_t i = start; i < end; ++i) {
        name.given[0] = m_names[i].given1;
        name.given[1] = m_names[i].given2;
        rows.Write(name);
    }
    rows.Finish();
    return out.str();
}

} // namespace vuvu
