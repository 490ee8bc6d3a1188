#include "JudgeCommand.h"

#include <istream>
#include <ostream>

#include "ByteOrderMark.h"
#include "CommandArguments.h"
#include "NameRowWriter.h"
#include "NameText.h"

namespace vuvu {

namespace {

std::string_view Trimmed(std::string_view text)
{
    const char* blanks = " \t\r\n\v\f";
    std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// Judges one name, or says on `err` why it cannot; `where` is "line 3" or "argument 2".
bool JudgeOne(std::string_view name, const std::string& where, const CountedCharacters& counted, NameRowWriter& rows,
              std::ostream& err)
{
    GivenCharacters text = SplitCharacters(name);
    std::string error = text.error;
    std::optional<FullName> full = error.empty() ? ReadFullName(text, counted, error) : std::nullopt;
    if (!full) {
        err << "naming-cli: judge: " << where << ": " << error;
        if (text.error.empty())
            err << " (" << name << ")";
        err << "\n";
        return false;
    }
    rows.Write(*full);
    return true;
}

} // namespace

int RunJudge(const std::vector<std::string>& args, bool gbk, std::istream& in, std::ostream& out, std::ostream& err,
             const CharacterIndex& index)
{
    CommandArguments arguments(args);
    RowFormat format = RowFormat::Tsv;
    CharacterWay way;
    std::vector<std::string> names;
    while (!arguments.AtEnd()) {
        std::string option = arguments.OptionName();
        if (option.empty()) {
            names.push_back(arguments.Take());
        } else if (option == "--format") {
            std::optional<std::string> value = arguments.TakeValue();
            if (!value || (*value != "tsv" && *value != "json")) {
                err << "naming-cli: judge: --format takes tsv or json\n";
                return 2;
            }
            format = *value == "json" ? RowFormat::Json : RowFormat::Tsv;
        } else if (option == "--strokes") {
            std::optional<std::string> value = arguments.TakeValue();
            std::optional<StrokeCounting> counting = value ? StrokeCountingNamed(*value) : std::nullopt;
            if (!counting) {
                err << "naming-cli: judge: --strokes takes traditional or written\n";
                return 2;
            }
            way.counting = *counting;
        } else if (option == "--gbk" && arguments.TakeFlag()) {
            gbk = true;
        } else if (option == "--traditional" && arguments.TakeFlag()) {
            way.traditional = true;
        } else {
            err << "naming-cli: judge: unknown option '" << arguments.Take()
                << "' (--format, --strokes, --traditional, --gbk)\n";
            return 2;
        }
    }
    if (names.empty()) {
        err << "naming-cli: judge needs names, or - to read one a line from standard input\n";
        return 2;
    }

    std::shared_ptr<const CountedCharacters> counted = CountedCharacters::For(index, way);
    NameRowWriter rows(out, format, gbk, false, counted.get());
    bool allJudged = true;
    for (std::size_t a = 0; a < names.size(); ++a) {
        if (names[a] != "-") {
            allJudged &= JudgeOne(Trimmed(names[a]), "name " + std::to_string(a + 1), *counted, rows, err);
            continue;
        }
        std::string line;
        for (std::size_t number = 1; std::getline(in, line); ++number) {
            // A text saved by Windows' Notepad begins with one.
            if (number == 1)
                DropByteOrderMark(line);
            std::string_view name = Trimmed(line);
            if (!name.empty())
                allJudged &= JudgeOne(name, "line " + std::to_string(number), *counted, rows, err);
        }
    }
    if (!rows.Finish()) {
        err << "naming-cli: judge: the rows could not be written\n";
        return 1;
    }
    return allJudged ? 0 : 1;
}

} // namespace vuvu
