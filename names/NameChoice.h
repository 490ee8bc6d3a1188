#pragma once
// What a user chooses for a names search, as texts and switches (the options of naming-cli
// names, the fields of the page's chooser), turned into the engine's NameQuery with the checks
// and the words both front ends give when a choice cannot be searched.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "CountedCharacters.h"
#include "NameCautions.h"
#include "NameSearch.h"

namespace vuvu {

struct NameChoice {
    std::string surname; // UTF-8, as typed: one character or a compound surname
    bool doubleName = true;
    std::string first, second; // a fixed given character, UTF-8; empty: none
    bool commonOnly = true;
    bool nonstandard = false; // also the characters outside the national list of standard characters
    bool girl = false;        // a girl's name: no 女性寡运 grid, no boy's character
    bool boy = false;         // a boy's name: no girl's character
    // Also the characters that no one names a child with, the surname's own, and the names with
    // a 谐音 or 词语 caution.
    bool allWords = false;
    std::optional<std::string> elements; // of 金木水火土, blanks and commas allowed; nullopt: any
    std::string excluded;                // characters never chosen, blanks and commas allowed
    std::size_t limit = 100;             // 0: every name
    bool variedTones = false;            // the sound and 三才 filters of NameQuery
    EndTone endTone = EndTone::Any;
    bool sancai = false;
    std::string from; // works to draw the names from, UTF-8, commas and blanks between; empty: none
    CharacterWay way; // how characters are counted, and whether rows are written in traditional ones

    friend bool operator==(const NameChoice&, const NameChoice&) = default;
};

// Why a choice cannot be searched. `field` names what the message is about, as names' options
// say it ("surname", "--first", "--second", "--element", "--exclude"), or is empty when two
// choices clash; `message` is the reason in the words names prints.
struct ChoiceError {
    std::string field;
    std::string message;
    // The same in the page's words (UTF-8, Chinese): the field, what is wrong, what to type.
    std::string words;

    // The line's text as names prints it after its "naming-cli: names: ".
    std::string Text() const { return field.empty() ? message : field + ": " + message; }
};

// A NameQuery with the GBK texts its elements and left-out characters view.
class ChosenQuery {
public:
    ChosenQuery() = default;
    ChosenQuery(const ChosenQuery&) = delete;
    ChosenQuery& operator=(const ChosenQuery&) = delete;

    const NameQuery& Query() const { return m_query; }
    // The characters to search among, counted as the choice asks (CountedCharacters::Candidates).
    const CharacterIndex& Index() const { return m_counted->Candidates(); }
    // Nullptr until a choice has been made.
    const CountedCharacters* Counted() const { return m_counted.get(); }
    // The lines of the works chosen to draw names from, in the works' order; nullptr when none.
    const std::vector<PoemLine>* Sources() const { return m_fromWorks ? &m_lines : nullptr; }

private:
    friend std::optional<ChoiceError> ChooseQuery(const NameChoice&, const CharacterIndex&, ChosenQuery&);

    NameQuery m_query;
    std::optional<CautionFilter> m_filter; // unless all words are asked for
    std::shared_ptr<const CountedCharacters> m_counted;
    std::vector<std::string> m_texts;
    bool m_fromWorks = false;
    std::vector<PoemLine> m_lines;
};

// Fills `chosen` from `choice`; the error when the choice cannot be searched (`chosen` is then
// not to be used).
std::optional<ChoiceError> ChooseQuery(const NameChoice& choice, const CharacterIndex& index, ChosenQuery& chosen);

// The works of the built-in lines that names can be drawn from, in their order, GBK.
const std::vector<std::string_view>& SourceWorks();

} // namespace vuvu
