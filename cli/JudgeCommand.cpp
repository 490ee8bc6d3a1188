#include "JudgeCommand.h"

#include <istream>
#include <optional>
#include <ostream>

#include "CommandArguments.h"
#include "InputLines.h"
#include "NameRowWriter.h"
#include "NameText.h"
#include "ShownText.h"

namespace vuvu {

namespace {

// A name is at most four characters of three bytes in UTF-8; a text this long is no name,
// whatever it holds, and is refused before it is split into characters.
constexpr std::size_t kLongestName = 64;
// Of a line, what is held: room for the blanks around a name.
constexpr std::size_t kHeldOfLine = 1024;
// How much of a text longer than any name its message quotes.
constexpr std::size_t kQuotedOfLongText = 20;

const char kBlanks[] = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text)
{
    std::size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

struct JudgeOptions {
    RowFormat format = RowFormat::Tsv;
    CharacterWay way;
    bool gbk = false;
    bool ended = false; // by --
};

// Judges one name, or says on `err` why it cannot; `where` is "line 3" or "name 2".
// `wholeLength` is the length of the text that `name` is the start of, when only that was kept.
bool JudgeOne(std::string_view name, std::uint64_t wholeLength, const std::string& where,
              const CountedCharacters& counted, NameRowWriter& rows, std::ostream& err)
{
    if (wholeLength > kLongestName) {
        err << "naming-cli: judge: " << where
            << ": longer than any name: " << QuotedStart(name, wholeLength, kQuotedOfLongText) << "\n";
        return false;
    }
    if (name.find(kByteOrderMark) != std::string_view::npos) {
        err << "naming-cli: judge: " << where
            << ": holds a byte-order mark (U+FEFF), which only the very start of the input may have (" << Escaped(name)
            << ")\n";
        return false;
    }
    GivenCharacters text = SplitCharacters(name);
    std::string error = text.error;
    std::optional<FullName> full = error.empty() ? ReadFullName(text, counted, error) : std::nullopt;
    if (!full) {
        err << "naming-cli: judge: " << where << ": " << ActingEscaped(error);
        if (text.error.empty())
            err << " (" << Escaped(name) << ")";
        err << "\n";
        return false;
    }
    rows.Write(*full);
    return true;
}

// Reads the options into `o` and the names into `names`; false, said on `err`, for a bad option.
// Options come before the first name, and -- ends them; a - for standard input is no name, so
// that `judge - --format json` reads its options as it always did.
bool ReadArguments(CommandArguments& arguments, JudgeOptions& o, std::vector<std::string>& names, std::ostream& err)
{
    bool named = false; // from the first name on, every argument is a name
    while (!arguments.AtEnd()) {
        std::string option = named || o.ended ? std::string() : arguments.OptionName();
        if (option.empty()) {
            names.push_back(arguments.Take());
            named |= names.back() != "-";
        } else if (option == "--") {
            arguments.Take();
            o.ended = true;
        } else if (option == "--format") {
            std::optional<std::string> value = arguments.TakeValue();
            if (!value || (*value != "tsv" && *value != "json")) {
                err << "naming-cli: judge: --format takes tsv or json\n";
                return false;
            }
            o.format = *value == "json" ? RowFormat::Json : RowFormat::Tsv;
        } else if (option == "--strokes") {
            std::optional<std::string> value = arguments.TakeValue();
            std::optional<StrokeCounting> counting = value ? StrokeCountingNamed(*value) : std::nullopt;
            if (!counting) {
                err << "naming-cli: judge: --strokes takes traditional or written\n";
                return false;
            }
            o.way.counting = *counting;
        } else if (option == "--gbk" && arguments.TakeFlag()) {
            o.gbk = true;
        } else if (option == "--traditional" && arguments.TakeFlag()) {
            o.way.traditional = true;
        } else {
            err << "naming-cli: judge: unknown option " << Quoted(arguments.Take())
                << " (--format, --strokes, --traditional, --gbk; options come before the names, and -- ends them)\n";
            return false;
        }
    }
    return true;
}

} // namespace

bool JudgeAsksForHelp(const std::vector<std::string>& args)
{
    CommandArguments arguments(args);
    while (!arguments.AtEnd()) {
        std::string option = arguments.OptionName();
        if (option.empty() && arguments.Take() == "-")
            continue;
        if (option.empty() || option == "--")
            return false;
        if (option == "--help" || option == "-h")
            return true;
        if (option == "--format" || option == "--strokes")
            arguments.TakeValue();
        else
            arguments.Take();
    }
    return false;
}

int RunJudge(const std::vector<std::string>& args, bool gbk, std::istream& in, std::ostream& out, std::ostream& err,
             const CharacterIndex& index)
{
    CommandArguments arguments(args);
    JudgeOptions options;
    options.gbk = gbk;
    // After the first name every argument is a name, one that begins with - too: a list handed
    // over by xargs can hold any line.
    std::vector<std::string> names;
    if (!ReadArguments(arguments, options, names, err))
        return 2;
    if (names.empty()) {
        err << "naming-cli: judge needs names, or - to read one a line from standard input\n";
        return 2;
    }

    std::shared_ptr<const CountedCharacters> counted = CountedCharacters::For(index, options.way);
    NameRowWriter rows(out, options.format, options.gbk, false, counted.get());
    bool allJudged = true;
    for (std::size_t a = 0; a < names.size(); ++a) {
        const std::string where = "name " + std::to_string(a + 1);
        if (names[a] != "-") {
            std::string_view name = Trimmed(names[a]);
            if (name.starts_with('-') && !options.ended) {
                err << "naming-cli: judge: " << where << ": " << QuotedStart(name, name.size(), kQuotedOfLongText)
                    << " is no name, and options come before the names (-- ends them)\n";
                allJudged = false;
                continue;
            }
            allJudged &= JudgeOne(name, name.size(), where, *counted, rows, err);
            continue;
        }
        // Before waiting for a line, what was judged is shown: one who types a name sees its row.
        InputLines lines(
            in, kHeldOfLine,
            [&] {
                rows.Flush();
                out.flush();
                err.flush();
            },
            true);
        for (InputLine line; lines.Next(line);) {
            std::string_view name = line.Cut() ? std::string_view(line.text) : Trimmed(line.text);
            if (!name.empty())
                allJudged &= JudgeOne(name, line.Cut() ? line.length - line.skipped : name.size(),
                                      "line " + std::to_string(line.number), *counted, rows, err);
        }
    }
    if (!rows.Finish()) {
        err << "naming-cli: judge: the rows could not be written\n";
        return 1;
    }
    return allJudged ? 0 : 1;
}

} // namespace vuvu
