/*
 * Runs naming-cli names. ParseOptions fills a NamesRequest from the words, and ChooseQuery turns
 * its choice into a query against the character index. Each name found is then written as one row
 * through NameRowWriter. The names come either from lines of the classics when --from chose works
 * (with the line and its count), or from the full search otherwise. Status is 2 for any parse or
 * choice error, 1 when the rows could not be written, and 0 otherwise, even when no name was
 * found.
 */
#include "NamesCommand.h"

#include <ostream>

#include "BirthElements.h"
#include "CommandArguments.h"
#include "NameChoice.h"
#include "NameOptions.h"
#include "NameRowWriter.h"
#include "NameSearch.h"
#include "NoNameReason.h"
#include "ShownText.h"

namespace vuvu {

namespace {

// One line on `err`; the caller returns 2.
bool Fail(std::ostream& err, const std::string& message)
{
    // Fail always returns false, so `return Fail(...)` ends ParseOptions with its failure value.
    err << "naming-cli: names: " << ActingEscaped(message) << "\n";
    return false;
}

// Returns false after one message on err for the first bad word, so at most one error is reported.
// Words that are not options are collected as surnames and checked only after all options have
// been read.
bool ParseOptions(const std::vector<std::string>& args, NamesRequest& o, std::ostream& err)
{
    CommandArguments arguments(args);
    std::vector<std::string> surnames;
    while (!arguments.AtEnd()) {
        std::string flag = arguments.OptionName();
        if (flag.empty()) {
            surnames.push_back(arguments.Take());
            continue;
        }
        const NameOption* option = NameOptionNamed(flag);
        if (!option)
            return Fail(err, "unknown option " + Quoted(arguments.Take()) + " (" + NameOptionFlags() + ")");
        std::optional<std::string> value;
        // A flag that takes no value fails if TakeFlag refuses it, and an option that takes a
        // value fails if TakeValue returns none. set then receives the value, or an empty view for
        // a flag.
        if (!option->takesValue && !arguments.TakeFlag())
            return Fail(err, flag + " takes no value");
        if (option->takesValue && !(value = arguments.TakeValue()))
            return Fail(err, flag + " needs a value");
        // set reports a bad value by returning the message, and null on success.
        if (const char* wrong = option->set(o, value ? *value : std::string_view()))
            return Fail(err, wrong);
    }
    // Exactly one surname: none, or a second one, is refused, and the message quotes the second.
    if (surnames.size() != 1)
        return Fail(err, surnames.empty() ? "needs a surname" : "takes one surname, not " + Quoted(surnames[1]));
    o.choice.surname = surnames[0];
    o.choice.doubleName = !o.single;
    // What the chart favours by the method chosen, unless --element names the elements; the
    // family is told what was followed and what the other method gives.
    if (o.birth) {
        std::string error;
        std::optional<BirthFavour> favoured = BirthElements(*o.birth, o.favour, error);
        // A bad --birth is refused even when --element is given, because the chart is read before
        // it is known whether its elements will be used.
        if (!favoured)
            return Fail(err, "--birth: " + error);
        // --element takes precedence: the chart's elements, and the note on err, are used only
        // when no elements were named.
        if (!o.choice.elements) {
            o.choice.elements = favoured->elements;
            err << "naming-cli: names: --birth: " << favoured->note << "\n";
        }
    }
    return true;
}

} // namespace

// options.gbk mirrors the global flag because the writer below is built from options.
int RunNames(const std::vector<std::string>& args, bool gbk, std::ostream& out, std::ostream& err,
             const CharacterIndex& index)
{
    NamesRequest options;
    options.gbk = gbk;
    if (!ParseOptions(args, options, err))
        return 2;
    ChosenQuery chosen;
    // A choice the index cannot satisfy, such as an unknown surname, gets its message and status 2
    // before anything is written, so no header appears.
    if (std::optional<ChoiceError> error = ChooseQuery(options.choice, index, chosen)) {
        Fail(err, error->Text());
        return 2;
    }
    const NameQuery& query = chosen.Query();

    const std::vector<PoemLine>* sources = chosen.Sources();
    NameRowWriter rows(out, options.format, options.gbk, sources != nullptr, chosen.Counted());
    // One FullName is reused for every row: the surname is set once, and only the given characters
    // change per name.
    FullName full;
    full.surname[0] = query.surname;
    full.surname[1] = query.surname2;
    bool any = false;
    if (sources) {
        for (const SourcedName& name : FindSourcedNames(chosen.Index(), query, *sources)) {
            full.given[0] = name.name.given1;
            full.given[1] = name.name.given2;
            // name.line indexes the sources vector, and lineCount is how many lines give the same
            // name.
            rows.Write(full, (*sources)[name.line], name.lineCount);
            any = true;
        }
    } else {
        ForEachName(chosen.Index(), query, [&](const FoundName& name) {
            full.given[0] = name.given1;
            full.given[1] = name.given2;
            rows.Write(full);
            any = true;
        });
    }
    // No name: why, on standard error; the status stays 0, the output has its header only.
    if (!any)
        err << "naming-cli: names: " << ActingEscaped(WhyNoName(options.choice, index).text) << "\n";
    // Finish also closes the JSON array, so it must run even when no name was found.
    if (!rows.Finish()) {
        err << "naming-cli: names: the rows could not be written\n";
        return 1;
    }
    return 0;
}

} // namespace vuvu
