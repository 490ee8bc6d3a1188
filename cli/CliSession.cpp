#include "CliSession.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CharacterFields.h"
#include "FormControls.h"
#include "GbkText.h"
#include "InputLines.h"
#include "ShownText.h"

namespace vuvu {

namespace {

// The word before the first blank, and what follows that blank.
std::pair<std::string_view, std::optional<std::string_view>> SplitWord(std::string_view text)
{
    std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

// Escaped() or LayoutKept() for a GBK text: the trail byte of a two-byte character may be 0x5C, the backslash of
// ASCII (匼 is 85 5C), and is part of its character, not escaped. The single bytes between two
// characters are escaped a run at a time: a result is tens of kilobytes.
std::string EscapedGbk(std::string_view gbk, std::string (*escaped)(std::string_view) = Escaped)
{
    std::string out;
    out.reserve(gbk.size());
    std::size_t run = 0; // where the single bytes not yet escaped start
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        auto c = static_cast<unsigned char>(gbk[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < gbk.size()) {
            if (i > run)
                out += escaped(gbk.substr(run, i - run));
            out.append(gbk.substr(i, 2));
            run = ++i + 1;
        }
    }
    out += escaped(gbk.substr(run));
    return out;
}

} // namespace

bool CliSession::Run(std::string_view action, std::ostream& out, std::ostream& err)
{
    // A NUL would end the text wherever it is passed on as a C string.
    if (action.find('\0') != std::string_view::npos) {
        err << "naming-cli: an action may not hold a NUL byte: " << Quoted(action) << "\n";
        return false;
    }
    // Only the very start of the input may hold one, and there it is skipped; elsewhere it is an
    // invisible character that would make a word unknown without showing why.
    if (action.find(kByteOrderMark) != std::string_view::npos) {
        err << "naming-cli: an action may not hold a byte-order mark (U+FEFF) but at the very start of the input: "
            << Quoted(action) << "\n";
        return false;
    }
    auto [verb, rest] = SplitWord(action);
    if (verb == "type" || verb == "clear") {
        if (!rest) {
            err << "naming-cli: '" << verb << "' needs a field: surname, given1 or given2\n";
            return false;
        }
        auto [fieldName, text] = SplitWord(*rest);
        const CharacterField* field = FindCharacterField(fieldName);
        if (!field) {
            err << "naming-cli: unknown field " << Quoted(fieldName) << " (surname, given1 or given2)\n";
            return false;
        }
        if (verb == "clear" && text) {
            err << "naming-cli: 'clear' takes a field only\n";
            return false;
        }
        std::optional<std::string> gbk = Utf8ToGbk(verb == "type" && text ? *text : std::string_view());
        if (!gbk) {
            err << "naming-cli: the text for " << fieldName << " is not UTF-8\n";
            return false;
        }
        if (!m_dialog.IsEnabled(TextControlOf(*field))) {
            err << "naming-cli: " << fieldName << " is disabled while double is off\n";
            return false;
        }
        if (gbk->size() > CString::kMaxLength) {
            err << "naming-cli: the text for " << fieldName << " is " << gbk->size() << " bytes; a field holds at most "
                << CString::kMaxLength << "\n";
            return false;
        }
        m_dialog.Type(TextControlOf(*field), *gbk);
        return true;
    }
    if (verb == "double" && rest && (*rest == "on" || *rest == "off")) {
        m_dialog.SetDoubleName(*rest == "on");
        return true;
    }
    if (verb == "double") {
        err << "naming-cli: 'double' takes on or off\n";
        return false;
    }
    if (rest) {
        err << "naming-cli: unknown action " << Quoted(action) << "\n";
        return false;
    }
    if (verb == "query")
        m_dialog.ClickQuery();
    else if (verb == "help")
        m_dialog.ClickHelp();
    else if (verb == "show")
        Show(out);
    else if (verb == "result")
        Print(out, EscapedGbk(m_dialog.Form().m_strResult.Bytes(), LayoutKept));
    else {
        err << "naming-cli: unknown action " << Quoted(action) << " (type, clear, double, query, help, show, result)\n";
        return false;
    }
    return true;
}

void CliSession::Print(std::ostream& out, std::string_view gbk) const
{
    if (m_output == Output::Gbk)
        out << gbk;
    else
        out << GbkToUtf8(gbk);
}

void CliSession::Show(std::ostream& out) const
{
    const NamingForm& f = m_dialog.Form();
    std::vector<std::pair<std::string, std::string>> rows = {{"double", f.m_bDoubleName ? "on" : "off"}};
    for (const CharacterField& field : g_CharacterFields)
        rows.emplace_back(field.name, (f.*field.text).Bytes());
    rows.emplace_back("result", f.m_strResult.Bytes());
    for (const CharacterField& field : g_CharacterFields)
        rows.emplace_back(std::string(field.name) + "_info", (f.*field.info).Bytes());
    for (const CharacterField& field : g_CharacterFields)
        rows.emplace_back(std::string(field.name) + "_strokes", std::to_string(f.*field.strokes));
    for (const auto& [key, value] : rows) {
        out << key << '\t';
        Print(out, EscapedGbk(value));
        out << '\n';
    }
}

} // namespace vuvu
