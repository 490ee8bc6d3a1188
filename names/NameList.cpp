/*
 * Runs a name search for the page and keeps its results in one of two vectors, chosen by
 * m_sourced: plain found names, or names drawn from the classics' lines. Choose must run first.
 * Count, Rows and SourceMarks then read slices of that list by index, and End cuts every slice the
 * same way, so both outputs cover the same names.
 */
#include "NameList.h"

#include <algorithm>
#include <sstream>

#include "JsonText.h"
#include "NameRowWriter.h"
#include "NoNameReason.h"

namespace vuvu {

std::optional<ChoiceError> NameList::Choose(const NameChoice& choice, const Progress& progress)
{
    // Every result of the last search is dropped before the new query, so a refused choice leaves
    // the list empty.
    m_names.clear();
    m_sourcedNames.clear();
    m_note.clear();
    m_sourced = false;
    if (std::optional<ChoiceError> error = ChooseQuery(choice, m_index, m_query))
        return error;
    m_change.clear();
    if (const std::vector<PoemLine>* lines = m_query.Sources()) {
        m_sourced = true;
        m_sourcedNames = FindSourcedNames(m_query.Index(), m_query.Query(), *lines);
    } else {
        ForEachName(m_query.Index(), m_query.Query(), [&](const FoundName& name) {
            m_names.push_back(name);
            // Progress is reported only on the plain path, once every kProgressStep names: at
            // 65536, 131072 and so on.
            if (progress && m_names.size() % kProgressStep == 0)
                progress(m_names.size());
        });
    }
    if (Count() == 0) {
        NoNameReason reason = WhyNoName(choice, m_index);
        m_note = reason.words;
        m_change = reason.change;
    }
    return std::nullopt;
}

std::size_t NameList::End(std::size_t start, std::size_t count) const
{
    // The inner min keeps the subtraction from wrapping when start is past the end. With 10 names,
    // start 8 and count 5 give 8 + min(5, 2) = 10. Start 12 gives 12 + min(5, 0) = 12, an empty
    // slice.
    return start + std::min(count, Count() - std::min(start, Count()));
}

FullName NameList::NameAt(std::size_t i) const
{
    FullName name;
    name.surname[0] = m_query.Query().surname;
    name.surname[1] = m_query.Query().surname2; // a compound surname's second character
    const FoundName& found = m_sourced ? m_sourcedNames[i].name : m_names[i];
    name.given[0] = found.given1;
    name.given[1] = found.given2;
    return name;
}

std::string NameList::Rows(std::size_t start, std::size_t count) const
{
    std::ostringstream out;
    // JSON with gbk off. Finish closes the array, so each call returns a whole array, even for an
    // empty slice.
    NameRowWriter rows(out, RowFormat::Json, false, m_sourced, m_query.Counted());
    for (std::size_t i = start, end = End(start, count); i < end; ++i) {
        if (m_sourced)
            rows.Write(NameAt(i), (*m_query.Sources())[m_sourcedNames[i].line], m_sourcedNames[i].lineCount);
        else
            rows.Write(NameAt(i));
    }
    rows.Finish();
    return out.str();
}

std::string NameList::SourceMarks(std::size_t start, std::size_t count) const
{
    JsonBuilder marks = JsonBuilder::Array();
    for (std::size_t i = start, end = End(start, count); i < end; ++i) {
        JsonBuilder places = JsonBuilder::Array();
        if (m_sourced) {
            const SourcedName& name = m_sourcedNames[i];
            for (std::size_t place :
                 SourcePlaces((*m_query.Sources())[name.line].line, *name.name.given1, name.name.given2))
                places.Number(static_cast<long long>(place));
        }
        // One inner array per name, even when it is empty, so the marks line up with the rows Rows
        // returns for the same slice.
        marks.Json(places.Done());
    }
    return marks.Done();
}

} // namespace vuvu
