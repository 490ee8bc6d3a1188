#include "NoNameReason.h"

#include <optional>
#include <vector>

#include "FortuneTables.h"
#include "GbkText.h"
#include "GridNumbers.h"

namespace vuvu {

namespace {

std::string Words(const char* gbk) { return GbkToUtf8(gbk); }

// Whether the choice gives at least one name.
bool GivesNames(NameChoice choice, const CharacterIndex& index)
{
    choice.limit = 1;
    ChosenQuery chosen;
    if (ChooseQuery(choice, index, chosen))
        return false;
    // (among the characters as the choice counts them: chosen.Index())
    if (const std::vector<PoemLine>* lines = chosen.Sources())
        return !FindSourcedNames(chosen.Index(), chosen.Query(), *lines).empty();
    return !FindNames(chosen.Index(), chosen.Query()).empty();
}

// A grid that has one number for every name of the query: the surname's and the fixed
// character's strokes decide it, whatever the characters chosen.
struct FixedGrid {
    Grid grid;
    int number;
};

// The grids of every name the query could give, by the stroke counts of the characters chosen
// (every count a character of the dictionary has); those that never change.
std::vector<FixedGrid> FixedGrids(const NameQuery& q, const CharacterIndex& index)
{
    int most = 1;
    for (const DictionaryEntry& e : index.Entries())
        most = std::max(most, e.strokes);
    auto grids = [&](int g1, int g2) {
        return q.surname2 ? ComputeCompoundGrids(q.surname->strokes, q.surname2->strokes, g1, g2, q.doubleName)
                          : ComputeGrids(q.surname->strokes, g1, g2, q.doubleName);
    };
    std::optional<GridNumbers> first;
    bool same[5] = {true, true, true, true, true};
    for (int a = 1; a <= most; ++a)
        for (int b = 1; b <= (q.doubleName ? most : 1); ++b) {
            int g1 = q.first ? q.first->strokes : a;
            int g2 = q.second ? q.second->strokes : b;
            GridNumbers n = grids(g1, g2);
            if (!first)
                first = n;
            for (int i = 0; i < GridCount(q.doubleName); ++i)
                same[i] = same[i] && GridValue(n, kGrids[i]) == GridValue(*first, kGrids[i]);
        }
    std::vector<FixedGrid> fixed;
    for (int i = 0; i < GridCount(q.doubleName); ++i)
        if (same[i])
            fixed.push_back({kGrids[i], GridValue(*first, kGrids[i])});
    return fixed;
}

// The choices a family may take back, one at a time, in the page's words and names' option.
struct TakenBack {
    const char* option; // names' option, for its line
    const char* words;  // GBK
    void (*undo)(NameChoice&);
};

const TakenBack kTakenBack[] = {
    {"--element", "五行不限", [](NameChoice& c) { c.elements.reset(); }},
    {"--exclude", "清空不用的字", [](NameChoice& c) { c.excluded.clear(); }},
    {"--varied-tones", "去掉“不要同调”", [](NameChoice& c) { c.variedTones = false; }},
    {"--end-level or --end-oblique", "末字平仄不限", [](NameChoice& c) { c.endTone = EndTone::Any; }},
    {"--sancai", "去掉“三才不要相克”", [](NameChoice& c) { c.sancai = false; }},
    {"--from", "出处不限", [](NameChoice& c) { c.from.clear(); }},
    {"--girl", "性别选“不限”", [](NameChoice& c) { c.girl = false; }},
    {"--boy", "性别选“不限”", [](NameChoice& c) { c.boy = false; }},
    {"--chars common", "用全部字典用字", [](NameChoice& c) { c.commonOnly = false; }},
};

// Whether the option is taken in the choice at all.
bool Taken(const NameChoice& c, const TakenBack& t)
{
    NameChoice back = c;
    t.undo(back);
    return back != c;
}

} // namespace

NoNameReason WhyNoName(const NameChoice& choice, const CharacterIndex& index)
{
    NoNameReason reason;
    ChosenQuery chosen;
    if (ChooseQuery(choice, index, chosen))
        return reason;
    const NameQuery& q = chosen.Query();
    const std::string surname = choice.surname;
    const DictionaryEntry* fixed = q.first ? q.first : q.second;
    const std::string fixedText = fixed ? GbkToUtf8(std::string(fixed->character)) : "";
    const std::string place = q.first ? Words("第一") : Words("第二");
    // "李" or "李 with 嘉 as the first character", and the page's "李姓、固定字嘉".
    const std::string what =
        surname +
        (fixed ? " with " + fixedText + " as the " + (q.first ? "first" : "second") + " given character" : "");
    const std::string whose = fixed ? surname + Words("姓、") + fixedText + Words("作名的") + place + Words("个字时，")
                                    : surname + Words("姓的");

    for (const FixedGrid& g : FixedGrids(q, chosen.Index())) {
        const std::string grid = GbkToUtf8(GridName(g.grid)), number = std::to_string(g.number);
        bool judged = g.grid != Grid::Heaven;
        if (judged && !IsUsableNumber(g.number)) {
            const std::string luck = GbkToUtf8(LuckOf(g.number));
            reason.text =
                grid + " " + number + " (" + luck + ") is the same for every name of " + what + ", so no name passes";
            reason.words = whose + grid + Words("总是 ") + number + Words("（") + luck + Words("），没有名字能取");
        } else if (q.girl && HasFortuneTag(WidowTag(), g.number)) {
            reason.text =
                grid + " " + number + " of " + what + " carries " + Words("女性寡运") + ", so no name passes --girl";
            reason.words =
                Words("选了“女”：") + whose + grid + Words("总是 ") + number + Words("，带女性寡运，没有名字能取");
        } else {
            continue;
        }
        // The one change: for the girl's rule, to drop it; else the fixed character in the other place.
        NameChoice any = choice;
        any.girl = false;
        if (!judged || IsUsableNumber(g.number)) {
            if (GivesNames(any, index)) {
                reason.text += "; without --girl there are names";
                reason.change = Words("性别选“不限”就有名字");
            }
            return reason;
        }
        if (fixed && choice.doubleName) {
            NameChoice moved = choice;
            std::swap(moved.first, moved.second);
            if (GivesNames(moved, index)) {
                reason.text +=
                    "; " + fixedText + " as the " + (q.first ? "second" : "first") + " character gives names";
                reason.change = Words("把") + fixedText + Words("放在名的") +
                                (q.first ? Words("第二") : Words("第一")) + Words("个字就有名字");
                return reason;
            }
        }
        if (q.girl && GivesNames(any, index)) {
            reason.text += "; without --girl there are names";
            reason.change = Words("性别选“不限”就有名字");
        }
        return reason;
    }

    // No grid decides it alone: the choices together leave none. The first one that, taken back
    // alone, gives names.
    reason.text = "no name meets every option together";
    reason.words = Words("所选的条件合在一起没有名字");
    for (const TakenBack& t : kTakenBack) {
        if (!Taken(choice, t))
            continue;
        NameChoice back = choice;
        t.undo(back);
        if (GivesNames(back, index)) {
            reason.text += std::string("; without ") + t.option + " there are names";
            reason.change = Words(t.words) + Words("就有名字");
            return reason;
        }
    }
    reason.words += Words("，请放宽几项");
    return reason;
}

} // namespace vuvu
