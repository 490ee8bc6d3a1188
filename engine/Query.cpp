/*
 * Handles 查询: refuses an over-long field or an empty surname with a message in the result box.
 * Otherwise it picks a mode from which given fields are filled, writes that mode's report into a
 * zero-filled ReportBuffer, stores it in m_strResult and pushes the form to the controls.
 */
#include "Query.h"

#include "CandidateLists.h"
#include "NameAnalysis.h"
#include "ReportBuffer.h"

namespace vuvu {

// The surname is not looked at here. For example, a double name with only the second given field
// filled gives FirstCharacterCandidates.
QueryMode ChooseQueryMode(const NamingForm& form)
{
    bool given1 = !form.m_strGiven1.IsEmpty();
    if (!form.m_bDoubleName)
        return given1 ? QueryMode::SingleNameAnalysis : QueryMode::SingleNameCandidates;
    bool given2 = !form.m_strGiven2.IsEmpty();
    if (given1)
        return given2 ? QueryMode::DoubleNameAnalysis : QueryMode::SecondCharacterCandidates;
    return given2 ? QueryMode::FirstCharacterCandidates : QueryMode::SurnameOnlyCandidates;
}

void OnQuery(NamingForm& form, NamingView& view)
{
    ReportBuffer buffer;
    // Without a buffer the handler returns before any check, leaving the result box as it was.
    if (!buffer.IsObtained())
        return;

    // Given2 is measured only for a double name, so a leftover second character does not block a
    // single-name query.
    if (form.m_strSurname.GetLength() > 2 || form.m_strGiven1.GetLength() > 2 ||
        (form.m_bDoubleName && form.m_strGiven2.GetLength() > 2)) {
        form.m_strResult.Format("长度错误，请正确输入姓名的每个字：%s+%s+%s", form.m_strSurname.GetString(),
                                form.m_strGiven1.GetString(), form.m_bDoubleName ? form.m_strGiven2.GetString() : "/");
        view.WriteForm();
        return;
    }
    if (form.m_strSurname.IsEmpty()) {
        form.m_strResult = "请输入姓氏！";
        view.WriteForm();
        return;
    }

    ReportText& report = buffer.Text();
    switch (ChooseQueryMode(form)) {
    case QueryMode::SingleNameAnalysis: WriteSingleNameAnalysis(form, report); break;
    case QueryMode::DoubleNameAnalysis: WriteDoubleNameAnalysis(form, report); break;
    case QueryMode::SingleNameCandidates: WriteSingleNameCandidates(form, report); break;
    case QueryMode::SurnameOnlyCandidates: WriteSurnameOnlyCandidates(form, report); break;
    case QueryMode::FirstCharacterCandidates: WriteFirstCharacterCandidates(form, report); break;
    case QueryMode::SecondCharacterCandidates: WriteSecondCharacterCandidates(form, report); break;
    }
    form.m_strResult.SetString(std::string_view(report.Text(), report.Length()));
    view.WriteForm();
}

} // namespace vuvu
