#include "NameChoice.h"

#include <algorithm>
#include <string_view>

#include "CompoundSurnames.h"
#include "GbkText.h"
#include "NameText.h"
#include "ShownText.h"

namespace vuvu {

namespace {

constexpr std::string_view kElements = "金木水火土";

// A text of the page's words (GBK literals here) as UTF-8.
std::string Words(const char* gbk) { return GbkToUtf8(gbk); }

// A typed text as the page's words show it: its first characters in corner brackets, cut with
// an ellipsis when longer (the text may be megabytes long; no count of bytes is shown).
std::string Shown(std::string_view utf8)
{
    constexpr std::size_t kShown = 8;
    std::size_t at = 0, characters = 0;
    while (at < utf8.size() && characters < kShown) {
        unsigned char lead = static_cast<unsigned char>(utf8[at]);
        at += lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        ++characters;
    }
    at = std::min(at, utf8.size());
    // A control character (a line break, a tab, a NUL) would not show: U+FFFD stands for it.
    std::string shown;
    for (char c : utf8.substr(0, at)) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            shown += "\xEF\xBF\xBD";
        else
            shown += c;
    }
    return Words("「") + shown + (at < utf8.size() ? Words("…") : "") + Words("」");
}

// Why character i of `text` (or the text, when it could not be split) is no character of the
// dictionary nor of the traditional text, for `field` (its name on the page, GBK): the page's
// words.
std::string CharacterWords(const GivenCharacters& text, std::size_t i, const char* field,
                           const CountedCharacters& counted)
{
    const std::string name = Words(field);
    if (!text.error.empty() && text.stopped.empty())
        return name + Words("里有无法识别的文字，请重新输入");
    if (!text.stopped.empty())
        return Shown(text.stopped) + Words("不是字典里的汉字，请为") + name + Words("换一个字");
    if (text.gbk[i].size() != 2)
        return Shown(text.utf8[i]) + Words("不是汉字，请为") + name + Words("填汉字（要用中文输入法）");
    if (!counted.Find(text.gbk[i]))
        return Shown(text.utf8[i]) + Words("这个字不在字典中，请为") + name + Words("换一个字");
    return {};
}

// The entry of a text that must be one character of the dictionary or the traditional text; the
// refusal for `field` (on the page, GBK) when it is not one.
const DictionaryEntry* OneCharacter(const CountedCharacters& counted, const std::string& utf8, std::string& error,
                                    std::string& words, const char* field)
{
    GivenCharacters text = SplitCharacters(utf8);
    error = text.error;
    if (!error.empty()) {
        words = CharacterWords(text, 0, field, counted);
        return nullptr;
    }
    if (text.utf8.size() != 1) {
        error = Quoted(utf8) + " is not one character";
        words = Words(field) + Words("只填一个汉字，") + Shown(utf8) + Words("不是一个字");
        return nullptr;
    }
    const DictionaryEntry* entry = LookUp(counted, text, 0, error);
    if (!entry)
        words = CharacterWords(text, 0, field, counted);
    return entry;
}

// The GBK characters of a list, blanks and commas between them allowed; `typed` gets each one as
// typed (UTF-8).
std::optional<std::vector<std::string>> CharacterList(const std::string& utf8, std::string& error, std::string& words,
                                                      const char* field, const CountedCharacters& counted,
                                                      std::vector<std::string>* typed = nullptr)
{
    GivenCharacters text = SplitCharacters(utf8);
    if (!text.error.empty()) {
        error = text.error;
        words = CharacterWords(text, 0, field, counted);
        return std::nullopt;
    }
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.gbk.size(); ++i) {
        if (text.utf8[i] == " " || text.utf8[i] == ",")
            continue;
        if (text.gbk[i].size() != 2) {
            error = Quoted(text.utf8[i]) + " is not a Chinese character";
            words = Shown(text.utf8[i]) + Words("不是汉字：") + Words(field) +
                    Words("里请只填汉字，字与字之间可以空格或逗号隔开");
            return std::nullopt;
        }
        characters.push_back(text.gbk[i]);
        if (typed)
            typed->push_back(text.utf8[i]);
    }
    return characters;
}

// The surname: one character, or the two of a compound surname, simplified or traditional (歐陽).
bool Surname(const CountedCharacters& counted, const std::string& utf8, NameQuery& query, std::string& error,
             std::string& words)
{
    GivenCharacters text = SplitCharacters(utf8);
    // The page names a character that is no Chinese one before the length (「Smith」 is no 汉字).
    std::string notChinese;
    bool latin = text.error.empty();
    for (std::size_t i = 0; text.error.empty() && i < text.gbk.size(); ++i) {
        latin = latin && text.gbk[i].size() == 1;
        if (text.gbk[i].size() != 2 && notChinese.empty())
            notChinese = CharacterWords(text, i, "姓", counted);
    }
    // A word typed without the input method, shown whole.
    if (latin && !notChinese.empty())
        notChinese = Shown(utf8) + Words("不是汉字，请为姓填汉字（要用中文输入法）");
    if (text.error.empty() && text.gbk.size() == 2 && BeginsWithCompoundSurname(counted, text)) {
        query.surname = LookUp(counted, text, 0, error);
        query.surname2 = query.surname ? LookUp(counted, text, 1, error) : nullptr;
        if (!query.surname2)
            words = CharacterWords(text, query.surname ? 1 : 0, "姓", counted);
        return query.surname2 != nullptr;
    }
    if (text.error.empty() && text.gbk.size() == 2) {
        error = Quoted(utf8) + " is neither one character nor a compound surname";
        words = !notChinese.empty()
                    ? notChinese
                    : Words("姓只填一个汉字，或欧阳、司马这样的复姓；") + Shown(utf8) + Words("不是复姓");
        return false;
    }
    if (text.error.empty() && text.gbk.size() > 2) {
        error = Quoted(utf8) + " is not one character";
        words = !notChinese.empty() ? notChinese
                                    : Words("姓只填一个汉字，或欧阳、司马这样的复姓；") + Shown(utf8) + Words("太长了");
        return false;
    }
    return (query.surname = OneCharacter(counted, utf8, error, words, "姓")) != nullptr;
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
        return ChoiceError{"--from", Quoted(utf8) + " is not text that GBK holds", Words("出处里有无法识别的文字")};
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
    std::string all, listed;
    for (std::string_view w : SourceWorks()) {
        all += (all.empty() ? "" : ", ") + GbkToUtf8(std::string(w));
        listed += (listed.empty() ? "" : Words("、")) + GbkToUtf8(std::string(w));
    }
    if (named.empty())
        return ChoiceError{"--from", "needs works: " + all, Words("请选出处：") + listed};
    std::vector<std::string> taken;
    for (const std::string& w : named) {
        if (std::find(SourceWorks().begin(), SourceWorks().end(), w) == SourceWorks().end())
            return ChoiceError{"--from", Quoted(GbkToUtf8(w)) + " is not one of " + all,
                               Shown(GbkToUtf8(w)) + Words("不是可选的出处；可选：") + listed};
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
    chosen.m_counted = CountedCharacters::For(index, choice.way);
    const CountedCharacters& counted = *chosen.m_counted;
    chosen.m_texts.clear();
    chosen.m_lines.clear();
    chosen.m_fromWorks = !choice.from.empty();
    if (chosen.m_fromWorks)
        if (std::optional<ChoiceError> error = FromWorks(choice.from, chosen.m_lines))
            return error;
    query.doubleName = choice.doubleName;
    query.commonOnly = choice.commonOnly;
    query.standardOnly = !choice.nonstandard;
    query.girl = choice.girl;
    query.gender = choice.boy ? NameGender::Boy : choice.girl ? NameGender::Girl : NameGender::Either;
    query.allWords = choice.allWords;
    query.limit = choice.limit;
    query.variedTones = choice.variedTones;
    query.endTone = choice.endTone;
    query.sancai = choice.sancai;
    if (!choice.doubleName && (!choice.first.empty() || !choice.second.empty()))
        return ChoiceError{"", "--first and --second fix a character of a two-character given name, not with --single",
                           Words("固定字只用于复名：选了单名就不能有固定字")};
    if (choice.boy && choice.girl)
        return ChoiceError{"", "--boy and --girl exclude each other", Words("性别只能选一个：男或女")};
    if (!choice.first.empty() && !choice.second.empty())
        return ChoiceError{"", "fix --first or --second, not both (judge checks a whole name)",
                           Words("固定字只能固定名的一个字")};
    std::string error, words;
    if (!Surname(counted, choice.surname, query, error, words))
        return ChoiceError{"surname", error, words};
    if (!choice.first.empty() && !(query.first = OneCharacter(counted, choice.first, error, words, "固定字")))
        return ChoiceError{"--first", error, words};
    if (!choice.second.empty() && !(query.second = OneCharacter(counted, choice.second, error, words, "固定字")))
        return ChoiceError{"--second", error, words};

    std::vector<std::string> elements, excluded;
    if (choice.elements) {
        auto list = CharacterList(*choice.elements, error, words, "五行", counted);
        if (!list)
            return ChoiceError{"--element", error, words};
        for (const std::string& e : *list)
            if (kElements.find(e) == std::string_view::npos || kElements.find(e) % 2 != 0)
                return ChoiceError{"--element", Quoted(GbkToUtf8(e)) + " is not one of " + GbkToUtf8(kElements),
                                   Shown(GbkToUtf8(e)) + Words("不是五行：五行只有金、木、水、火、土")};
        if (list->empty())
            return ChoiceError{"--element", "needs elements: " + GbkToUtf8(kElements),
                               Words("请选五行：金、木、水、火、土")};
        elements = std::move(*list);
    }
    // A character left out means each candidate it names: 陳 leaves out 陈. One that names none
    // would leave out nothing, silently.
    std::vector<std::string> typed;
    auto list = CharacterList(choice.excluded, error, words, "不用的字", counted, &typed);
    if (!list)
        return ChoiceError{"--exclude", error, words};
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::vector<std::string_view> named = counted.Named((*list)[i]);
        if (named.empty())
            return ChoiceError{
                "--exclude",
                Quoted(typed[i]) + " is neither a dictionary character nor a traditional form of one: no name holds it",
                Shown(typed[i]) + Words("不是字典里的字，也不是它们的繁体：没有名字用它，请从不用的字里删去")};
        for (const DictionaryEntry* fixed : {query.first, query.second})
            if (fixed && (fixed->character == (*list)[i] ||
                          std::find(named.begin(), named.end(), fixed->character) != named.end()))
                return ChoiceError{"", Quoted(typed[i]) + " is both fixed and excluded",
                                   Shown(typed[i]) + Words("既是固定字，又在不用的字里：请删去一处")};
        excluded.insert(excluded.end(), named.begin(), named.end());
    }
    // The surname's own characters are not chosen (孙子孙), nor, for one written in traditional
    // characters, the dictionary's characters that it stands for (龍龙伯).
    if (!choice.allWords)
        for (const DictionaryEntry* own : {query.surname, query.surname2})
            if (own && !index.Find(own->character))
                for (std::string_view named : counted.Named(own->character))
                    excluded.emplace_back(named);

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

} // namespace vuvu
