// Arbitrary bytes as a whole name typed for naming-cli judge or chosen on the page: split into
// characters, read as a name (ReadFullName), written as judge's rows and as the page's details.
// A text that splits is its characters again, each converted to GBK and back; a name that reads
// has a surname of one character, or two that are a compound surname, and one or two given
// characters, each the dictionary's; a text refused is one that is no such name, with a message
// of one line and nothing in it that a terminal acts on; judge's row of a name is the name's own, in TSV and in JSON
// that parses.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "ChosenName.h"
#include "CompoundSurnames.h"
#include "FuzzChecks.h"
#include "GbkText.h"
#include "NameJudge.h"
#include "NameRowWriter.h"
#include "NameText.h"
#include "TraditionalChars.h"

using namespace vuvu;
using vuvu::fuzz::Fail;
using vuvu::fuzz::Shown;

namespace {

void CheckSplit(std::string_view input, const GivenCharacters& text)
{
    if (!text.error.empty()) {
        if (!fuzz::IsOneLine(text.error) || (fuzz::IsUtf8(input) && !fuzz::IsUtf8(text.error)))
            Fail("SplitCharacters' message is not one line of UTF-8: " + Shown(text.error));
        if (fuzz::ActsOnTerminal(text.error))
            Fail("SplitCharacters' message holds what a terminal acts on: " + Shown(text.error));
        // The first fault stops it: a character that GBK has not got may come before a byte
        // that is no UTF-8.
        if (fuzz::IsUtf8(input) && text.error == "not UTF-8")
            Fail("SplitCharacters says a text of UTF-8 is not: " + Shown(input));
        return;
    }
    if (!fuzz::IsUtf8(input))
        Fail("SplitCharacters took a text that is not UTF-8: " + Shown(input));
    if (text.utf8.size() != text.gbk.size())
        Fail("SplitCharacters gave " + std::to_string(text.utf8.size()) + " characters and " +
             std::to_string(text.gbk.size()) + " in GBK for " + Shown(input));
    std::string joined;
    for (std::size_t i = 0; i < text.utf8.size(); ++i) {
        const std::string &utf8 = text.utf8[i], &gbk = text.gbk[i];
        char32_t codePoint;
        if (utf8.empty() || fuzz::Utf8Sequence(utf8, 0, codePoint) != utf8.size())
            Fail("SplitCharacters' piece " + std::to_string(i) + " is not one character: " + Shown(utf8));
        const bool ascii = gbk.size() == 1 && static_cast<unsigned char>(gbk[0]) < 0x80;
        const bool twoBytes = gbk.size() == 2 && static_cast<unsigned char>(gbk[0]) >= 0x81;
        if (!ascii && !twoBytes)
            Fail("SplitCharacters' GBK of " + Shown(utf8) + " is " + Shown(gbk));
        if (ascii != (codePoint < 0x80))
            Fail("SplitCharacters wrote " + Shown(utf8) + " as " + Shown(gbk));
        joined += utf8;
    }
    if (joined != input)
        Fail("SplitCharacters' characters are not the text: " + Shown(input));
}

// A whole name by the rule judge states, worked out here on its own.
// A character of a name: the dictionary's, or one of its traditional characters (陳).
const DictionaryEntry* NameCharacter(const CharacterIndex& index, const std::string& c)
{
    if (c.size() != 2)
        return nullptr;
    const DictionaryEntry* entry = index.Find(c);
    return entry ? entry : TraditionalChars::BuiltIn().Find(c);
}

// The dictionary's spelling of a character: the one a traditional character stands for (歐: 欧).
std::string Simplified(const std::string& c)
{
    const DictionaryEntry* counterpart = c.size() == 2 ? TraditionalChars::BuiltIn().Counterpart(c) : nullptr;
    return counterpart ? std::string(counterpart->character) : c;
}

bool StartsCompound(const GivenCharacters& text)
{
    return text.gbk.size() >= 2 && IsCompoundSurname(Simplified(text.gbk[0]) + Simplified(text.gbk[1]));
}

bool IsWholeName(const GivenCharacters& text, const CharacterIndex& index)
{
    const std::size_t n = text.gbk.size();
    const std::size_t surname = StartsCompound(text) ? 2 : 1;
    if (n < surname + 1 || n > surname + 2)
        return false;
    for (const std::string& c : text.gbk)
        if (!NameCharacter(index, c))
            return false;
    return true;
}

void CheckName(std::string_view input, const GivenCharacters& text, const FullName& name, const CharacterIndex& index)
{
    const std::size_t surname = name.Compound() ? 2 : 1;
    if (name.Length() != text.gbk.size())
        Fail("ReadFullName read " + std::to_string(name.Length()) + " characters of " + Shown(input));
    if (name.Compound() != StartsCompound(text))
        Fail("ReadFullName took the surname of " + Shown(input) + " wrongly");
    if (!name.given[0] || name.Length() - surname < 1 || name.Length() - surname > 2)
        Fail("ReadFullName's name of " + Shown(input) + " has no one or two given characters");
    for (std::size_t i = 0; i < name.Length(); ++i) {
        const DictionaryEntry* entry = &name.At(i);
        const DictionaryEntry* own = NameCharacter(index, text.gbk[i]);
        if (!own || entry->character != text.gbk[i] || entry->strokes != own->strokes)
            Fail("character " + std::to_string(i) + " of " + Shown(input) + " is not its entry");
    }
    if (name.Text() !=
        text.gbk[0] + text.gbk[1] + (name.Length() > 2 ? text.gbk[2] : "") + (name.Length() > 3 ? text.gbk[3] : ""))
        Fail("the name's text is not the characters of " + Shown(input));

    // judge's rows of it: a TSV line under the header with one field a column, the first the
    // name as typed, and 合格 as JudgeFullName says; the JSON row parses and has the name.
    std::ostringstream tsv;
    NameRowWriter tsvRows(tsv, RowFormat::Tsv, false);
    tsvRows.Write(name);
    if (!tsvRows.Finish())
        Fail("judge's row of " + Shown(input) + " was not written");
    const std::string rows = tsv.str();
    const std::size_t headerEnd = rows.find('\n');
    if (headerEnd == rows.npos || rows.back() != '\n' || rows.find('\n', headerEnd + 1) != rows.size() - 1)
        Fail("judge's TSV of " + Shown(input) + " is not a header and one line: " + Shown(rows));
    const std::string_view header(rows.data(), headerEnd),
        row(rows.data() + headerEnd + 1, rows.size() - headerEnd - 2);
    auto fields = [](std::string_view line) {
        std::vector<std::string_view> out;
        for (std::size_t at = 0;;) {
            std::size_t tab = line.find('\t', at);
            out.push_back(line.substr(at, tab - at));
            if (tab == line.npos)
                return out;
            at = tab + 1;
        }
    };
    const std::vector<std::string_view> names = fields(header), values = fields(row);
    if (names.size() != values.size() || values[0] != input)
        Fail("judge's TSV row of " + Shown(input) + " does not fit its header: " + Shown(row));
    static const std::string passes = GbkToUtf8("合格");
    for (std::size_t c = 0; c < names.size(); ++c)
        if (names[c] == passes && values[c] != (JudgeFullName(name).passes ? "yes" : "no"))
            Fail("judge's passes field of " + Shown(input) + " is not its verdict");

    const std::string json = JudgedRow(name);
    if (std::string fault = fuzz::CheckJson(json); !fault.empty())
        Fail("judge's JSON of " + Shown(input) + " does not parse (" + fault + ")");
    if (json.find("\"name\": \"" + std::string(input) + "\"") == json.npos)
        Fail("judge's JSON row of " + Shown(input) + " is not of that name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CharacterIndex& index = CharacterIndex::BuiltIn();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const GivenCharacters text = SplitCharacters(input);
    CheckSplit(input, text);
    std::string error;
    std::optional<FullName> name = text.error.empty() ? ReadFullName(text, index, error) : std::nullopt;
    if (text.error.empty()) {
        if (name.has_value() != IsWholeName(text, index))
            Fail("ReadFullName " + std::string(name ? "took" : "refused") + " " + Shown(input));
        if (!name && (error.empty() || !fuzz::IsOneLine(error) || !fuzz::IsUtf8(error)))
            Fail("ReadFullName refused " + Shown(input) + " without a message of one line: " + Shown(error));
        if (!name && fuzz::ActsOnTerminal(error))
            Fail("ReadFullName's message holds what a terminal acts on: " + Shown(error));
        if (name)
            CheckName(input, text, *name, index);
    }
    // The page's details of the chosen name: judge's row, the grids and the report, or nothing.
    const std::string details = NameDetailsJson(input, index);
    if (!name && details != "{}")
        Fail("the page has details of " + Shown(input) + ", which is no name");
    if (name) {
        if (std::string fault = fuzz::CheckJson(details); !fault.empty())
            Fail("the page's details of " + Shown(input) + " do not parse (" + fault + ")");
        if (details.rfind("{\"row\": {\"name\": \"" + std::string(input) + "\"", 0) != 0)
            Fail("the page's details of " + Shown(input) + " are not of that name");
    }
    return 0;
}
