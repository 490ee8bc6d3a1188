#include "NamesCommand.h"

#include <charconv>
#include <ostream>

#include "CommandArguments.h"
#include "FortuneTables.h"
#include "GbkText.h"
#include "GridNumbers.h"
#include "NameRowWriter.h"
#include "NameSearch.h"
#include "NameText.h"
#include "ShownText.h"

namespace vuvu {

namespace {

constexpr std::string_view kElements = "金木水火土";

struct NamesOptions {
    NameQuery query;
    RowFormat format = RowFormat::Tsv;
    bool gbk = false;
    std::string surname, first, second; // UTF-8, as given
    std::vector<std::string> gbkTexts;  // owns what query.elements and query.excluded view
};

// One line on `err`; the caller returns 2.
bool Fail(std::ostream& err, const std::string& message)
{
    err << "naming-cli: names: " << message << "\n";
    return false;
}

// The entry of a text that must be one dictionary character.
const DictionaryEntry* OneCharacter(const CharacterIndex& index, const std::string& what, const std::string& utf8,
                                    std::ostream& err)
{
    GivenCharacters text = SplitCharacters(utf8);
    std::string error = text.error;
    if (error.empty() && text.utf8.size() != 1)
        error = Quoted(utf8) + " is not one character";
    const DictionaryEntry* entry = error.empty() ? LookUp(index, text, 0, error) : nullptr;
    if (!entry)
        Fail(err, what + ": " + error);
    return entry;
}

// The GBK characters of a list option, blanks and commas between them allowed.
std::optional<std::vector<std::string>> CharacterList(const std::string& option, const std::string& utf8,
                                                      std::ostream& err)
{
    GivenCharacters text = SplitCharacters(utf8);
    if (!text.error.empty()) {
        Fail(err, option + ": " + text.error);
        return std::nullopt;
    }
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.gbk.size(); ++i) {
        if (text.utf8[i] == " " || text.utf8[i] == ",")
            continue;
        if (text.gbk[i].size() != 2) {
            Fail(err, option + ": " + Quoted(text.utf8[i]) + " is not a Chinese character");
            return std::nullopt;
        }
        characters.push_back(text.gbk[i]);
    }
    return characters;
}

bool ParseOptions(const std::vector<std::string>& args, const CharacterIndex& index, NamesOptions& o, std::ostream& err)
{
    CommandArguments arguments(args);
    std::vector<std::string> surnames;
    std::optional<std::string> elements, excluded;
    bool single = false;
    while (!arguments.AtEnd()) {
        std::string option = arguments.OptionName();
        if (option.empty()) {
            surnames.push_back(arguments.Take());
            continue;
        }
        bool takesValue = option == "--first" || option == "--second" || option == "--chars" || option == "--element" ||
                          option == "--exclude" || option == "--limit" || option == "--format";
        bool isFlag = option == "--single" || option == "--girl" || option == "--gbk";
        if (isFlag) {
            if (!arguments.TakeFlag())
                return Fail(err, option + " takes no value");
            (option == "--single" ? single : option == "--girl" ? o.query.girl : o.gbk) = true;
            continue;
        }
        if (!takesValue)
            return Fail(err, "unknown option " + Quoted(arguments.Take()) +
                                 " (--single, --first, --second, --chars, --element, --girl, --exclude, --limit, "
                                 "--format, --gbk)");
        std::optional<std::string> value = arguments.TakeValue();
        if (!value)
            return Fail(err, option + " needs a value");
        if (option == "--first")
            o.first = *value;
        else if (option == "--second")
            o.second = *value;
        else if (option == "--element")
            elements = *value;
        else if (option == "--exclude")
            excluded = *value;
        else if (option == "--chars") {
            if (*value != "common" && *value != "all")
                return Fail(err, "--chars takes common or all");
            o.query.commonOnly = *value == "common";
        } else if (option == "--format") {
            if (*value != "tsv" && *value != "json")
                return Fail(err, "--format takes tsv or json");
            o.format = *value == "json" ? RowFormat::Json : RowFormat::Tsv;
        } else {
            std::size_t limit = 0;
            auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), limit);
            if (value->empty() || ec != std::errc() || end != value->data() + value->size())
                return Fail(err, "--limit takes a whole number of names (0 for all)");
            o.query.limit = limit;
        }
    }

    if (surnames.size() != 1)
        return Fail(err, surnames.empty() ? "needs a surname" : "takes one surname, not " + Quoted(surnames[1]));
    o.surname = surnames[0];
    o.query.doubleName = !single;
    if (single && (!o.first.empty() || !o.second.empty()))
        return Fail(err, "--first and --second fix a character of a two-character given name, not with --single");
    if (!o.first.empty() && !o.second.empty())
        return Fail(err, "fix --first or --second, not both (judge checks a whole name)");
    if (!(o.query.surname = OneCharacter(index, "surname", surnames[0], err)))
        return false;
    if (!o.first.empty() && !(o.query.first = OneCharacter(index, "--first", o.first, err)))
        return false;
    if (!o.second.empty() && !(o.query.second = OneCharacter(index, "--second", o.second, err)))
        return false;

    std::vector<std::string> elementList, excludedList;
    if (elements) {
        auto list = CharacterList("--element", *elements, err);
        if (!list)
            return false;
        for (const std::string& e : *list)
            if (kElements.find(e) == std::string_view::npos || kElements.find(e) % 2 != 0)
                return Fail(err, "--element: " + Quoted(GbkToUtf8(e)) + " is not one of " + GbkToUtf8(kElements));
        if (list->empty())
            return Fail(err, "--element needs elements: " + GbkToUtf8(kElements));
        elementList = std::move(*list);
    }
    if (excluded) {
        auto list = CharacterList("--exclude", *excluded, err);
        if (!list)
            return false;
        excludedList = std::move(*list);
    }
    for (const DictionaryEntry* fixed : {o.query.first, o.query.second})
        for (const std::string& e : excludedList)
            if (fixed && fixed->character == e)
                return Fail(err, Quoted(GbkToUtf8(e)) + " is both fixed and excluded");

    o.gbkTexts = std::move(elementList);
    std::size_t elementCount = o.gbkTexts.size();
    o.gbkTexts.insert(o.gbkTexts.end(), excludedList.begin(), excludedList.end());
    for (std::size_t i = 0; i < o.gbkTexts.size(); ++i)
        (i < elementCount ? o.query.elements : o.query.excluded).push_back(o.gbkTexts[i]);
    return true;
}

} // namespace

int RunNames(const std::vector<std::string>& args, bool gbk, std::ostream& out, std::ostream& err,
             const CharacterIndex& index)
{
    NamesOptions options;
    options.gbk = gbk;
    if (!ParseOptions(args, index, options, err))
        return 2;
    const NameQuery& query = options.query;
    int heaven = ComputeGrids(query.surname->strokes, 1, 1, true).heaven;
    if (query.girl && HasFortuneTag(WidowTag(), heaven))
        err << "naming-cli: names: " << GbkToUtf8("天格 ") << heaven << " of " << options.surname << " carries "
            << GbkToUtf8(WidowTag().text) << "so no name passes --girl\n";

    NameRowWriter rows(out, options.format, options.gbk);
    for (const FoundName& name : FindNames(index, query))
        rows.Write(*query.surname, *name.given1, name.given2);
    if (!rows.Finish()) {
        err << "naming-cli: names: the rows could not be written\n";
        return 1;
    }
    return 0;
}

} // namespace vuvu
