/*
 * Writes the five-grid report of a complete name. It starts with a header that marks each
 * character as common or not. One line follows per grid with its luck class, tags and governing
 * characters, with the 劫数 verdict after 地格, then 总格, and 外格 for a double name. The grid numbers
 * come from ComputeGrids on the form's stroke counts, so field checking must have set those counts
 * first.
 */
#include "NameAnalysis.h"

#include "CommonChars.h"
#include "FortuneTables.h"
#include "GridNumbers.h"

namespace vuvu {

namespace {

// Asks the common-character list about the character's bytes, with their length.
const char* MarkOf(const CString& character)
{
    return IsCommonChar(character.GetString(), static_cast<std::size_t>(character.GetLength())) ? "常用字" : "非常用字";
}

void WriteHeader(const NamingForm& form, bool doubleName, ReportText& report)
{
    // Each character is followed by its mark in parentheses and joined by +; the last one ends
    // with a blank line.
    report.AppendFormat("%s(%s)+", form.m_strSurname.GetString(), MarkOf(form.m_strSurname));
    if (doubleName) {
        report.AppendFormat("%s(%s)+", form.m_strGiven1.GetString(), MarkOf(form.m_strGiven1));
        report.AppendFormat("%s(%s)\r\n\r\n", form.m_strGiven2.GetString(), MarkOf(form.m_strGiven2));
    } else {
        report.AppendFormat("%s(%s)\r\n\r\n", form.m_strGiven1.GetString(), MarkOf(form.m_strGiven1));
    }
    report.Append("此姓名对应的五格及其运数如下:\r\n\r\n");
}

// A grid line: its name, "：", the luck class, a blank, the tags; then the governing characters.
void WriteGridLine(ReportText& report, vuvu::Grid grid, int n, const char* governs)
{
    // The tags come from ReportTagsOf. When no tag applies, the blank after the luck class is
    // still written.
    report.AppendFormat("%s：%s %s\r\n\t%s\r\n\r\n", vuvu::GridName(grid), LuckOf(n),
                        vuvu::ReportTagsOf(grid, n).c_str(), governs);
}

} // namespace

void WriteSingleNameAnalysis(const NamingForm& form, ReportText& report)
{
    const char* s = form.m_strSurname.GetString();
    const char* g1 = form.m_strGiven1.GetString();
    // Given2 is passed as 0 and ignored by the single-name arithmetic, so a leftover second count
    // cannot get in.
    GridNumbers grids = ComputeGrids(form.m_nSurnameStrokes, form.m_nGiven1Strokes, 0, false);
    CString governs;

    WriteHeader(form, false, report);
    governs.Format("主导(姓氏):%s", s);
    WriteGridLine(report, vuvu::Grid::Heaven, grids.heaven, governs);
    governs.Format("主导(姓+名):%s+%s", s, g1);
    WriteGridLine(report, vuvu::Grid::Person, grids.person, governs);
    governs.Format("主导(名):%s", g1);
    WriteGridLine(report, vuvu::Grid::Earth, grids.earth, governs);
    // The verdict counts 多劫运 on 天格, 人格 and 地格 only, and its line goes between 地格 and 总格.
    report.AppendFormat("天/地/人 劫数：%s\r\n\t主导(天地人三格):%s+%s\r\n\r\n",
                        CalamityVerdict(grids.heaven, grids.person, grids.earth), s, g1);
    governs.Format("主导(姓+名):%s+%s", s, g1);
    WriteGridLine(report, vuvu::Grid::Total, grids.total, governs);
}

void WriteDoubleNameAnalysis(const NamingForm& form, ReportText& report)
{
    const char* s = form.m_strSurname.GetString();
    const char* g1 = form.m_strGiven1.GetString();
    const char* g2 = form.m_strGiven2.GetString();
    // All three counts are used. 外格 is written last, with the two given characters as its
    // governing text.
    GridNumbers grids = ComputeGrids(form.m_nSurnameStrokes, form.m_nGiven1Strokes, form.m_nGiven2Strokes, true);
    CString governs;

    WriteHeader(form, true, report);
    governs.Format("主导(姓氏):%s", s);
    WriteGridLine(report, vuvu::Grid::Heaven, grids.heaven, governs);
    governs.Format("主导(姓氏+名第一个字):%s+%s", s, g1);
    WriteGridLine(report, vuvu::Grid::Person, grids.person, governs);
    governs.Format("主导(名):%s+%s", g1, g2);
    WriteGridLine(report, vuvu::Grid::Earth, grids.earth, governs);
    report.AppendFormat("天/地/人 劫数：%s\r\n\t主导(天地人三格):%s+%s+%s\r\n\r\n",
                        CalamityVerdict(grids.heaven, grids.person, grids.earth), s, g1, g2);
    governs.Format("主导(姓+名):%s+%s+%s", s, g1, g2);
    WriteGridLine(report, vuvu::Grid::Total, grids.total, governs);
    // 外格 exists only for a double name, so only this writer emits it.
    governs.Format("主导(名):%s+%s", g1, g2);
    WriteGridLine(report, vuvu::Grid::Outer, grids.outer, governs);
}

// 总格 and 外格 show only the widow tag, and other grids show every shown tag. For example, 21 gives
// 女性寡运 on 总格, but 女性寡运 升官运 on 人格. A 总格 of 16 shows nothing.
std::string ReportTagsOf(Grid grid, int n)
{
    if (grid == Grid::Total || grid == Grid::Outer)
        return HasFortuneTag(WidowTag(), n) ? WidowTag().text : "";
    return FortuneTagsOf(n);
}

} // namespace vuvu
