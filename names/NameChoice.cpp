#include "NameChoice.h"

#include <algorithm>
#include <string_view>

#include "CompoundSurnames.h"
#include "FortuneTables.h"
#include "GbkText.h"
#include "GridNumbers.h"
#include "NameText.h"
#include "ShownText.h"

namespace vuvu {

namespace {

constexpr std::string_view kElements = "金木水火土";

// The entry of a text that must be one dictionary character.
const DictionaryEntry* OneCharacter(const CharacterIndex& index, const std::string& utf8, std::string& error)
{
    GivenCharacters text = SplitCharacters(utf8);
    error = text.error;
    if (error.empty() && text.utf8.size() != 1)
        error = Quoted(utf8) + " is not one character";
    return error.empty() ? LookUp(index, text, 0, error) : nullptr;
}

// The GBK characters of a list, blanks and commas between them allowed.
std::optional<std::vector<std::string>> CharacterList(const std::string& utf8, std::string& error)
{
    GivenCharacters text = SplitCharacters(utf8);
    if (!text.error.empty()) {
        error = text.error;
        return std::nullopt;
    }
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.gbk.size(); ++i) {
        if (text.utf8[i] == " " || text.utf8[i] == ",")
            continue;
        if (text.gbk[i].size() != 2) {
            error = Quoted(text.utf8[i]) + " is not a Chinese character";
            return std::nullopt;
        }
        characters.push_back(text.gbk[i]);
    }
    return characters;
}

// The surname: one dictionary character, or the two of a compound surname.
bool Surname(const CharacterIndex& index, const std::string& utf8, NameQuery& query, std::string& error)
{
    GivenCharacters text = SplitCharacters(utf8);
    if (text.error.empty() && text.gbk.size() == 2 && IsCompoundSurname(text.gbk[0] + text.gbk[1])) {
        query.surname = LookUp(index, text, 0, error);
        query.surname2 = query.surname ? LookUp(index, text, 1, error) : nullptr;
        return query.surname2 != nullptr;
    }
    if (text.error.empty() && text.gbk.size() == 2) {
        error = Quoted(utf8) + " is neither one character nor a compound surname";
        return false;
    }
    return (query.surname = OneCharacter(index, utf8, error)) != nullptr;
}

} // namespace

const std::vector<std::string_view>& SourceWorks()
{
    // Read again when the page has handed its module the text.
    static std::string_view read;
    static std::vector<std::string_view> works;
    std::string_view text = PoetryLinesText();
    if (text.data() != read.data() || text.size() != read.size()) {
        read = text;
        works.clear();
        ForEachPoemLine(text, [&](const PoemLine& l) {
            if (works.empty() || works.back() != l.work)
                works.push_back(l.work);
        });
    }
    return works;
}

namespace {

// The lines of the works named in `utf8` (commas, full-width commas and blanks between), in the
// order they are named; each work once.
std::optional<ChoiceError> FromWorks(const std::string& utf8, std::vector<PoemLine>& lines)
{
    std::optional<std::string> gbk = Utf8ToGbk(utf8);
    if (!gbk)
        return ChoiceError{"--from", Quoted(utf8) + " is not text that GBK holds"};
    std::vector<std::string> named;
    std::string word;
    auto close = [&] {
        if (!word.empty())
            named.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < gbk->size(); ++i) {
        unsigned char c = static_cast<unsigned char>((*gbk)[i]);
        if (c == ',' || c == ' ') {
            close();
        } else if (c >= 0x81 && i + 1 < gbk->size()) {
            if (gbk->compare(i, 2, "，") == 0)
                close();
            else
                word += gbk->substr(i, 2);
            ++i;
        } else {
            word += static_cast<char>(c);
        }
    }
    close();
    std::string all;
    for (std::string_view w : SourceWorks())
        all += (all.empty() ? "" : ", ") + GbkToUtf8(std::string(w));
    if (named.empty())
        return ChoiceError{"--from", "needs works: " + all};
    std::vector<std::string> taken;
    for (const std::string& w : named) {
        if (std::find(SourceWorks().begin(), SourceWorks().end(), w) == SourceWorks().end())
            return ChoiceError{"--from", Quoted(GbkToUtf8(w)) + " is not one of " + all};
        if (std::find(taken.begin(), taken.end(), w) != taken.end())
            continue;
        taken.push_back(w);
        ForEachPoemLine(PoetryLinesText(), [&](const PoemLine& l) {
            if (l.work == w)
                lines.push_back(l);
        });
    }
    return std::nullopt;
}

} // namespace

std::optional<ChoiceError> ChooseQuery(const NameChoice& choice, const CharacterIndex& index, ChosenQuery& chosen)
{
    NameQuery& query = chosen.m_query;
    query = NameQuery{};
    chosen.m_texts.clear();
    chosen.m_lines.clear();
    chosen.m_fromWorks = !choice.from.empty();
    if (chosen.m_fromWorks)
        if (std::optional<ChoiceError> error = FromWorks(choice.from, chosen.m_lines))
            return error;
    query.doubleName = choice.doubleName;
    query.commonOnly = choice.commonOnly;
    query.girl = choice.girl;
    query.gender = choice.boy ? NameGender::Boy : choice.girl ? NameGender::Girl : NameGender::Either;
    query.allWords = choice.allWords;
    query.limit = choice.limit;
    query.variedTones = choice.variedTones;
    query.endTone = choice.endTone;
    query.sancai = choice.sancai;
    if (!choice.doubleName && (!choice.first.empty() || !choice.second.empty()))
        return ChoiceError{"", "--first and --second fix a character of a two-character given name, not with --single"};
    if (choice.boy && choice.girl)
        return ChoiceError{"", "--boy and --girl exclude each other"};
    if (!choice.first.empty() && !choice.second.empty())
        return ChoiceError{"", "fix --first or --second, not both (judge checks a whole name)"};
    std::string error;
    if (!Surname(index, choice.surname, query, error))
        return ChoiceError{"surname", error};
    if (!choice.first.empty() && !(query.first = OneCharacter(index, choice.first, error)))
        return ChoiceError{"--first", error};
    if (!choice.second.empty() && !(query.second = OneCharacter(index, choice.second, error)))
        return ChoiceError{"--second", error};

    std::vector<std::string> elements, excluded;
    if (choice.elements) {
        auto list = CharacterList(*choice.elements, error);
        if (!list)
            return ChoiceError{"--element", error};
        for (const std::string& e : *list)
            if (kElements.find(e) == std::string_view::npos || kElements.find(e) % 2 != 0)
                return ChoiceError{"--element", Quoted(GbkToUtf8(e)) + " is not one of " + GbkToUtf8(kElements)};
        if (list->empty())
            return ChoiceError{"", "--element needs elements: " + GbkToUtf8(kElements)};
        elements = std::move(*list);
    }
    auto list = CharacterList(choice.excluded, error);
    if (!list)
        return ChoiceError{"--exclude", error};
    excluded = std::move(*list);
    for (const DictionaryEntry* fixed : {query.first, query.second})
        for (const std::string& e : excluded)
            if (fixed && fixed->character == e)
                return ChoiceError{"", Quoted(GbkToUtf8(e)) + " is both fixed and excluded"};

    // The views are taken once the texts have their final place.
    chosen.m_texts = std::move(elements);
    std::size_t elementCount = chosen.m_texts.size();
    chosen.m_texts.insert(chosen.m_texts.end(), excluded.begin(), excluded.end());
    for (std::size_t i = 0; i < chosen.m_texts.size(); ++i)
        (i < elementCount ? query.elements : query.excluded).push_back(chosen.m_texts[i]);
    // A name that sounds like a word no family wants, or is a plain word, is offered only when
    // all words are asked for.
    chosen.m_filter.reset();
    if (!choice.allWords) {
        chosen.m_filter.emplace(NameCautions::BuiltIn(), *query.surname, query.surname2);
        query.filter = &*chosen.m_filter;
    }
    return std::nullopt;
}

std::string NoNameNote(const NameQuery& query, const std::string& surnameUtf8)
{
    int heaven = query.surname2
                     ? ComputeCompoundGrids(query.surname->strokes, query.surname2->strokes, 1, 1, true).heaven
                     : ComputeGrids(query.surname->strokes, 1, 1, true).heaven;
    if (!query.girl || !HasFortuneTag(WidowTag(), heaven))
        return {};
    return GbkToUtf8("天格 ") + std::to_string(heaven) + " of " + surnameUtf8 + " carries " +
           GbkToUtf8(WidowTag().text) + "so no name passes --girl";
}

} // namespace vuvu
