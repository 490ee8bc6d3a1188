#include "FormInvariants.h"

#include <functional>
#include <vector>

#include "CharacterFields.h"
#include "FormControls.h"
#include "StrokeDict.h"

namespace vuvu {

namespace {

// The dictionary's count and description of each two-byte text, looked up once: the check
// runs after every action, and a search of the dictionary each time would cost more than the
// action. A table allocated once, as a fuzzer counts memory still held after an input as a leak.
struct DictionaryAnswer {
    bool known = false;
    bool found = false;
    int strokes = 0;
    char description[kDescriptionBufferSize] = {};
};

const DictionaryAnswer& LookUp(const CString& text)
{
    static std::vector<DictionaryAnswer> answers(1 << 16);
    DictionaryAnswer& answer =
        answers[static_cast<unsigned char>(text.GetAt(0)) << 8 | static_cast<unsigned char>(text.GetAt(1))];
    if (!answer.known) {
        answer.known = true;
        if (const char* hit = FindEntry(text.GetString(), 2)) {
            answer.found = true;
            DescribeEntry(answer.description, hit, answer.strokes);
        }
    }
    return answer;
}

std::string CheckField(const MemoryDialog& dialog, const CharacterField& f)
{
    const NamingForm& form = dialog.Form();
    const CString& text = form.*f.text;
    int strokes = form.*f.strokes;
    std::string name = f.name;
    if (dialog.ControlText(TextControlOf(f)) != text.Bytes() ||
        dialog.ControlText(InfoControlOf(f)) != (form.*f.info).Bytes())
        return name + ": the controls do not show the form";
    if (text.IsEmpty())
        return strokes == 0 || strokes == 31 ? "" : name + ": empty with count " + std::to_string(strokes);
    if (text.GetLength() > 2)
        return strokes == 0 && form.*f.info == "长度异常" ? "" : name + ": over two bytes but not 长度异常 with 0";
    if (text.GetLength() != 2 || !LookUp(text).found)
        return name + ": holds a text the dictionary does not have";
    const DictionaryAnswer& answer = LookUp(text);
    if (strokes != answer.strokes || form.*f.info != answer.description)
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

std::uint64_t QueryInputKey(const NamingForm& form)
{
    std::string key;
    for (const CharacterField& f : g_CharacterFields) {
        key += std::to_string((form.*f.text).GetLength()) + ':';
        key += (form.*f.text).Bytes();
        key += ':' + std::to_string(form.*f.strokes) + ':';
    }
    key += form.m_bDoubleName ? '1' : '0';
    return std::hash<std::string>{}(key);
}

std::string CheckQueryResult(std::uint64_t key, const MemoryDialog& dialog, bool* compared)
{
    // The hash of the first result of each key, in a table allocated once: a fuzzer counts
    // memory still held after an input as a leak to look into. Keys that meet in a slot take
    // turns, so a long run meets many forms in bounded memory.
    struct Slot {
        std::uint64_t key;
        std::size_t result;
        bool used;
    };
    static std::vector<Slot> firstResults(std::size_t{1} << 18);
    std::size_t result = std::hash<std::string_view>{}(dialog.Form().m_strResult.Bytes());
    Slot& slot = firstResults[key % firstResults.size()];
    bool earlier = slot.used && slot.key == key;
    if (compared)
        *compared = earlier;
    if (earlier && slot.result != result)
        return "the same form gave another result";
    slot = {key, result, true};
    return CheckFormInvariants(dialog);
}

std::string QueryAndCheck(MemoryDialog& dialog)
{
    std::uint64_t key = QueryInputKey(dialog.Form());
    dialog.ClickQuery();
    return CheckQueryResult(key, dialog);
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

} // namespace vuvu
