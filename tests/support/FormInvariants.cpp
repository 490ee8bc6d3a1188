#include "FormInvariants.h"

#include "CharacterFields.h"
#include "FormControls.h"
#include "StrokeDict.h"

namespace {

std::string CheckField(const MemoryDialog& dialog, const CharacterField& f)
{
    const NamingForm& form = dialog.Form();
    const CString& text = form.*f.text;
    int strokes = form.*f.strokes;
    std::string name = f.name;
    if (dialog.ControlText(TextControlOf(f)) != text.Bytes() || dialog.ControlText(InfoControlOf(f)) != (form.*f.info).Bytes())
        return name + ": the controls do not show the form";
    if (text.IsEmpty())
        return strokes == 0 || strokes == 31 ? "" : name + ": empty with count " + std::to_string(strokes);
    if (text.GetLength() > 2)
        return strokes == 0 && form.*f.info == "长度异常" ? "" : name + ": over two bytes but not 长度异常 with 0";
    const char* hit = FindEntry(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    if (!hit)
        return name + ": holds a text the dictionary does not have";
    char description[kDescriptionBufferSize];
    int expected = 0;
    DescribeEntry(description, hit, expected);
    if (strokes != expected || form.*f.info != description)
        return name + ": count or description is not the dictionary's";
    return "";
}

} // namespace

std::string CheckFormInvariants(const MemoryDialog& dialog)
{
    for (const CharacterField& f : g_CharacterFields)
        if (std::string fault = CheckField(dialog, f); !fault.empty())
            return fault;
    const NamingForm& form = dialog.Form();
    if (dialog.ControlText(IDC_RESULT) != form.m_strResult.Bytes())
        return "the result box does not show the result";
    if (dialog.IsDoubleNameTicked() != form.m_bDoubleName || dialog.IsEnabled(IDC_GIVEN2) != form.m_bDoubleName)
        return "复名 box, flag and second field disagree";
    return "";
}

std::string QueryAndCheck(MemoryDialog& dialog)
{
    NamingForm before = dialog.Form();
    dialog.ClickQuery();
    MemoryDialog other;
    other.Form() = before;
    other.ClickQuery();
    if (other.Form().m_strResult != dialog.Form().m_strResult)
        return "the same form gave another result";
    return CheckFormInvariants(dialog);
}

namespace {

// A dictionary character chosen by a number, so that actions reach accepted fields often.
std::string DictionaryCharacter(unsigned index)
{
    std::string_view text = StrokeDictText();
    std::size_t at = (index * 2654435761u) % text.size();
    while (at < text.size() && !(static_cast<unsigned char>(text[at]) >= 0x81 && at + 2 < text.size() &&
                                 text[at + 2] == '(' && (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n')))
        ++at;
    return at < text.size() ? std::string(text.substr(at, 2)) : std::string("孙");
}

} // namespace

std::string RunActions(MemoryDialog& dialog, const std::uint8_t* data, std::size_t size, long* actions)
{
    std::size_t i = 0;
    auto next = [&]() -> unsigned { return i < size ? data[i++] : 0; };
    auto field = [&] { return TextControlOf(g_CharacterFields[next() % 3]); };
    while (i < size) {
        unsigned op = next() % 6;
        std::string fault;
        switch (op) {
        case 0: {
            int target = field();
            std::size_t length = next() % 8;
            std::string text;
            for (std::size_t k = 0; k < length && i < size; ++k)
                text += static_cast<char>(next());
            dialog.Type(target, text);
            break;
        }
        case 1: dialog.Type(field(), ""); break;
        case 2: dialog.SetDoubleName(next() % 2 == 1); break;
        case 3: fault = QueryAndCheck(dialog); break;
        case 4: dialog.ClickHelp(); break;
        default: {
            int target = field();
            dialog.Type(target, DictionaryCharacter(next() << 8 | next()));
            break;
        }
        }
        if (actions)
            ++*actions;
        if (fault.empty())
            fault = CheckFormInvariants(dialog);
        if (!fault.empty())
            return "action " + std::to_string(op) + ": " + fault;
    }
    return "";
}
