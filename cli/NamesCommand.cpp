#include "NamesCommand.h"

#include <charconv>
#include <ostream>

#include "BirthElements.h"
#include "CommandArguments.h"
#include "NameChoice.h"
#include "NameRowWriter.h"
#include "NameSearch.h"
#include "NoNameReason.h"
#include "ShownText.h"

namespace vuvu {

namespace {

struct NamesOptions {
    NameChoice choice;
    RowFormat format = RowFormat::Tsv;
    bool gbk = false;
};

// One line on `err`; the caller returns 2.
bool Fail(std::ostream& err, const std::string& message)
{
    err << "naming-cli: names: " << ActingEscaped(message) << "\n";
    return false;
}

bool ParseOptions(const std::vector<std::string>& args, NamesOptions& o, std::ostream& err)
{
    CommandArguments arguments(args);
    std::vector<std::string> surnames;
    std::optional<std::string> birth;
    bool single = false;
    while (!arguments.AtEnd()) {
        std::string option = arguments.OptionName();
        if (option.empty()) {
            surnames.push_back(arguments.Take());
            continue;
        }
        bool takesValue = option == "--first" || option == "--second" || option == "--chars" || option == "--element" ||
                          option == "--exclude" || option == "--limit" || option == "--format" || option == "--birth" ||
                          option == "--from" || option == "--strokes";
        bool endLevel = option == "--end-level", endOblique = option == "--end-oblique";
        bool isFlag = option == "--single" || option == "--girl" || option == "--boy" || option == "--gbk" ||
                      option == "--varied-tones" || endLevel || endOblique || option == "--sancai" ||
                      option == "--all-words" || option == "--traditional";
        if (isFlag) {
            if (!arguments.TakeFlag())
                return Fail(err, option + " takes no value");
            if (endLevel || endOblique) {
                EndTone end = endLevel ? EndTone::Level : EndTone::Oblique;
                if (o.choice.endTone != EndTone::Any && o.choice.endTone != end)
                    return Fail(err, "--end-level and --end-oblique exclude each other");
                o.choice.endTone = end;
                continue;
            }
            (option == "--single"         ? single
             : option == "--girl"         ? o.choice.girl
             : option == "--boy"          ? o.choice.boy
             : option == "--varied-tones" ? o.choice.variedTones
             : option == "--sancai"       ? o.choice.sancai
             : option == "--all-words"    ? o.choice.allWords
             : option == "--traditional"  ? o.choice.way.traditional
                                          : o.gbk) = true;
            continue;
        }
        if (!takesValue)
            return Fail(err,
                        "unknown option " + Quoted(arguments.Take()) +
                            " (--single, --first, --second, --chars, --element, --birth, --boy, --girl, --exclude, "
                            "--from, --all-words, --limit, --varied-tones, --end-level, --end-oblique, --sancai, "
                            "--strokes, --traditional, --format, --gbk)");
        std::optional<std::string> value = arguments.TakeValue();
        if (!value)
            return Fail(err, option + " needs a value");
        if (option == "--from") {
            if (value->empty())
                return Fail(err, "--from needs works");
            o.choice.from = *value;
        } else if (option == "--first")
            o.choice.first = *value;
        else if (option == "--second")
            o.choice.second = *value;
        else if (option == "--element")
            o.choice.elements = *value;
        else if (option == "--birth")
            birth = *value;
        else if (option == "--exclude")
            o.choice.excluded = *value;
        else if (option == "--chars") {
            if (*value != "common" && *value != "all")
                return Fail(err, "--chars takes common or all");
            o.choice.commonOnly = *value == "common";
        } else if (option == "--strokes") {
            std::optional<StrokeCounting> counting = StrokeCountingNamed(*value);
            if (!counting)
                return Fail(err, "--strokes takes traditional or written");
            o.choice.way.counting = *counting;
        } else if (option == "--format") {
            if (*value != "tsv" && *value != "json")
                return Fail(err, "--format takes tsv or json");
            o.format = *value == "json" ? RowFormat::Json : RowFormat::Tsv;
        } else {
            std::size_t limit = 0;
            auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), limit);
            if (value->empty() || ec != std::errc() || end != value->data() + value->size())
                return Fail(err, "--limit takes a whole number of names (0 for all)");
            o.choice.limit = limit;
        }
    }
    if (surnames.size() != 1)
        return Fail(err, surnames.empty() ? "needs a surname" : "takes one surname, not " + Quoted(surnames[1]));
    o.choice.surname = surnames[0];
    o.choice.doubleName = !single;
    // The chart's missing elements, unless --element names others.
    if (birth) {
        std::string error;
        std::optional<std::string> elements = BirthElements(*birth, error);
        if (!elements)
            return Fail(err, "--birth: " + error);
        if (!o.choice.elements)
            o.choice.elements = elements;
    }
    return true;
}

} // namespace

int RunNames(const std::vector<std::string>& args, bool gbk, std::ostream& out, std::ostream& err,
             const CharacterIndex& index)
{
    NamesOptions options;
    options.gbk = gbk;
    if (!ParseOptions(args, options, err))
        return 2;
    ChosenQuery chosen;
    if (std::optional<ChoiceError> error = ChooseQuery(options.choice, index, chosen)) {
        Fail(err, error->Text());
        return 2;
    }
    const NameQuery& query = chosen.Query();

    const std::vector<PoemLine>* sources = chosen.Sources();
    NameRowWriter rows(out, options.format, options.gbk, sources != nullptr, chosen.Counted());
    FullName full;
    full.surname[0] = query.surname;
    full.surname[1] = query.surname2;
    bool any = false;
    if (sources) {
        for (const SourcedName& name : FindSourcedNames(chosen.Index(), query, *sources)) {
            full.given[0] = name.name.given1;
            full.given[1] = name.name.given2;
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
    if (!rows.Finish()) {
        err << "naming-cli: names: the rows could not be written\n";
        return 1;
    }
    return 0;
}

} // namespace vuvu
