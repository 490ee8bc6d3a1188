#pragma once
// The chooser's search on the page: every name that passes for the user's choice, kept in the
// order of naming-cli names, and read a slice at a time as the rows names prints with
// --format json, so that a table of millions holds only the rows on screen.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CharacterIndex.h"
#include "FullName.h"
#include "NameChoice.h"
#include "NameSearch.h"

namespace vuvu {

class NameList {
public:
    // Told how many names are found so far, now and then while a long search runs.
    using Progress = std::function<void(std::size_t found)>;
    static constexpr std::size_t kProgressStep = 1 << 16;

    explicit NameList(const CharacterIndex& index = CharacterIndex::BuiltIn()) : m_index(index) {}

    // Finds every name of `choice` (its limit is kept: 0 for all); the refusal when it cannot be
    // searched, and then no name is held. `progress` hears of every kProgressStep names found.
    std::optional<ChoiceError> Choose(const NameChoice& choice, const Progress& progress = {});

    std::size_t Count() const { return m_sourced ? m_sourcedNames.size() : m_names.size(); }
    // When the search found no name, why, in the page's words (UTF-8), and the one change that
    // gives names (empty when none is known); both empty when it found names.
    const std::string& Note() const { return m_note; }
    const std::string& Change() const { return m_change; }
    // Names [start, start + count) of the list (cut at its end) as names' JSON array, UTF-8; a
    // search of the classics' lines has names' --from fields too.
    std::string Rows(std::size_t start, std::size_t count) const;
    // For the same names, where each one's given characters stand in its line (SourcePlaces), as
    // a JSON array of arrays; an empty array for each name of a search without lines.
    std::string SourceMarks(std::size_t start, std::size_t count) const;

private:
    std::size_t End(std::size_t start, std::size_t count) const;
    FullName NameAt(std::size_t i) const;

    const CharacterIndex& m_index;
    ChosenQuery m_query;
    bool m_sourced = false;
    std::vector<FoundName> m_names;
    std::vector<SourcedName> m_sourcedNames;
    std::string m_note;
    std::string m_change;
};

} // namespace vuvu
