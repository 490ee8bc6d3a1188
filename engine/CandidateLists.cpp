/*
 * Writes the report's lists of usable stroke counts for one character of a name. Each list tries
 * every count from 1 to 30 as that character. It computes the grids that count gives together with
 * the form's other stroke counts, keeps the counts whose grids pass the list's filter, and marks a
 * row when any grid checked carries the widow tag. Each kept count is followed by the dictionary's
 * group of characters with that stroke count. CandidateListAccepts runs the same arithmetic and
 * filter for given counts without writing anything.
 */
#include "CandidateLists.h"

#include "FortuneTables.h"
#include "StrokeDict.h"

namespace vuvu {

namespace {

// Appended to a row whose checked grids carry WidowTag's fortune tag; rows without the tag get an
// empty mark.
constexpr const char* kCautionMark = "******女孩慎用******";
// Every list tries counts 1 through 30 inclusive.
constexpr int kFirstTrial = 1;
constexpr int kLastTrial = 30;

struct TrialGrids {
    int person, earth, total, outer;
};

// One list: its heading, the member that holds the trial count, and per trial count the grids,
// whether they pass its filters, whether the row is marked, and the row itself.
struct CandidateList {
    const char* heading;
    // A pointer to the form member the loop writes each trial count into, so grids() reads the
    // trial through the same arguments as the fixed counts.
    int NamingForm::*trial;
    TrialGrids (*grids)(int surname, int given1, int given2);
    bool (*accepts)(const TrialGrids& g);
    bool (*marked)(const TrialGrids& g);
    void (*writeRow)(ReportText& report, int count, const TrialGrids& g, const char* mark);
};

// True when fortune number n carries the tag named by WidowTag.
bool Caution(int n) { return HasFortuneTag(WidowTag(), n); }

const CandidateList kSingleName = {
    "单名可用字如下:\r\n\r\n",
    &NamingForm::m_nGiven1Strokes,
    [](int s, int c, int) {
        // Single name: for surname 7 and count 10, person is 17, earth is 11 (10 + 1) and total is
        // 17. Outer is always 2 here, so the row prints it as a constant and the filter does not
        // check it.
        return TrialGrids{s + c, c + 1, s + c, 0};
    },
    [](const TrialGrids& g) { return IsUsableNumber(g.person) && IsUsableNumber(g.earth) && IsUsableNumber(g.total); },
    [](const TrialGrids& g) { return Caution(g.person) || Caution(g.earth); },
    [](ReportText& r, int c, const TrialGrids& g, const char* mark) {
        r.AppendFormat("%d笔 人格[%s] 地格[%s] 总格[%s] 外格[2] %s\r\n", c, LuckOf(g.person), LuckOf(g.earth),
                       LuckOf(g.total), mark);
    },
};

const CandidateList kSurnameOnly = {
    "先按照姓氏的笔画提供第一个字的可用参考如下:\r\n\r\n",
    &NamingForm::m_nGiven1Strokes,
    [](int s, int c, int) {
        // Surname only: just person, 7 + 10 = 17 for the example above. The other grids stay 0 and
        // are neither filtered nor marked.
        return TrialGrids{s + c, 0, 0, 0};
    },
    [](const TrialGrids& g) { return IsUsableNumber(g.person); },
    [](const TrialGrids& g) { return Caution(g.person); },
    [](ReportText& r, int c, const TrialGrids& g, const char* mark) {
        r.AppendFormat("%d笔 人格[%s] %s\r\n", c, LuckOf(g.person), mark);
    },
};

bool AnyCaution(const TrialGrids& g)
{
    return Caution(g.person) || Caution(g.earth) || Caution(g.total) || Caution(g.outer);
}

const CandidateList kFirstCharacter = {
    "名<第一个字>可用字如下:\r\n\r\n",
    &NamingForm::m_nGiven1Strokes,
    [](int s, int c, int g2) {
        // First of two given characters, with the form's second count g2. For surname 7, count 10
        // and g2 5: person 17, earth 15, total 22, outer 6.
        return TrialGrids{s + c, c + g2, s + c + g2, g2 + 1};
    },
    [](const TrialGrids& g) { return IsUsableNumber(g.person) && IsUsableNumber(g.earth) && IsUsableNumber(g.total); },
    AnyCaution,
    [](ReportText& r, int c, const TrialGrids& g, const char* mark) {
        r.AppendFormat("%d笔 人格[%s] 地格[%s] 总格[%s] 外格[%s] %s\r\n", c, LuckOf(g.person), LuckOf(g.earth),
                       LuckOf(g.total), LuckOf(g.outer), mark);
    },
};

const CandidateList kSecondCharacter = {
    "名<第二个字>可用字如下:\r\n\r\n",
    &NamingForm::m_nGiven2Strokes,
    [](int s, int g1, int c) {
        // Second of two given characters, with g1 taken from the form. Person does not depend on
        // the trial count, so this filter checks outer, earth and total instead.
        return TrialGrids{s + g1, g1 + c, s + g1 + c, c + 1};
    },
    [](const TrialGrids& g) { return IsUsableNumber(g.outer) && IsUsableNumber(g.earth) && IsUsableNumber(g.total); },
    AnyCaution,
    [](ReportText& r, int c, const TrialGrids& g, const char* mark) {
        r.AppendFormat("%d 人格[%s] 地格[%s] 总格[%s] 外格[%s] %s\r\n", c, LuckOf(g.person), LuckOf(g.earth),
                       LuckOf(g.total), LuckOf(g.outer), mark);
    },
};

void WriteCandidates(const CandidateList& list, NamingForm& form, ReportText& report)
{
    report.Append(list.heading);
    // Each trial is written straight into the form, so after the loop that member is left at 31,
    // and any reader of the form sees that value.
    int& trial = form.*list.trial;
    std::size_t searchFrom = 0; // counts rise, so each group's search starts where the last ended
    for (trial = kFirstTrial; trial <= kLastTrial; ++trial) {
        TrialGrids grids = list.grids(form.m_nSurnameStrokes, form.m_nGiven1Strokes, form.m_nGiven2Strokes);
        if (!list.accepts(grids))
            continue;
        list.writeRow(report, trial, grids, list.marked(grids) ? kCautionMark : "");
        // Skipped counts leave searchFrom where it was, so the next kept group is searched from
        // the end of the last one written.
        searchFrom = AppendStrokeGroup(trial, report, StrokeDictText(), searchFrom);
    }
}

} // namespace

void WriteSingleNameCandidates(NamingForm& form, ReportText& report) { WriteCandidates(kSingleName, form, report); }
void WriteSurnameOnlyCandidates(NamingForm& form, ReportText& report) { WriteCandidates(kSurnameOnly, form, report); }
void WriteFirstCharacterCandidates(NamingForm& form, ReportText& report)
{
    WriteCandidates(kFirstCharacter, form, report);
}
void WriteSecondCharacterCandidates(NamingForm& form, ReportText& report)
{
    WriteCandidates(kSecondCharacter, form, report);
}

bool CandidateListAccepts(CandidateListKind list, int surname, int given1, int given2)
{
    // The kind's value indexes this array, so the enumerators of CandidateListKind must follow
    // this order. The caller passes the count under test in the position its list varies: given1
    // for the first three lists, given2 for the second character.
    const CandidateList* lists[] = {&kSingleName, &kSurnameOnly, &kFirstCharacter, &kSecondCharacter};
    const CandidateList& chosen = *lists[static_cast<int>(list)];
    return chosen.accepts(chosen.grids(surname, given1, given2));
}

} // namespace vuvu
