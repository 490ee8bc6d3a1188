#pragma once
// The chooser's search on the page: every name that passes for the user's choice, kept in the
// order of naming-cli names, and read a slice at a time as the rows names prints with
// --format json, so that a table of millions holds only the rows on screen.
#include <optional>
#include <string>
#include <vector>

#include "CharacterIndex.h"
#include "NameChoice.h"
#include "NameSearch.h"

namespace vuvu {

class NameList {
public:
    explicit NameList(const CharacterIndex& index = CharacterIndex::BuiltIn()) : m_index(index) {}

    // Finds every name of `choice` (its limit is kept: 0 for all); the refusal when it cannot be
    // searched, and then no name is held.
    std::optional<ChoiceError> Choose(const NameChoice& choice);

    std::size_t Count() const { return m_names.size(); }
    // Why no name can pass, when the surname alone decides it (UTF-8); empty otherwise.
    const std::string& Note() const { return m_note; }
    // Names [start, start + count) of the list (cut at its end) as names' JSON array, UTF-8.
    std::string Rows(std::size_t start, std::size_t count) const;

private:
    const CharacterIndex& m_index;
    ChosenQuery m_query;
    std::vector<FoundName> m_names;
    std::string m_note;
};

} // namespace vuvu
