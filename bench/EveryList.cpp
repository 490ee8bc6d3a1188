/*
 * Enumerates every candidate list and writes any of them as the engine does. It fills a
 * NamingForm's stroke counts and calls the writer for the list's kind into a fresh ReportBuffer.
 */
#include "EveryList.h"

#include "CandidateLists.h"
#include "NamingForm.h"
#include "ReportBuffer.h"

namespace vuvu {

std::vector<ReferenceList> EveryCandidateList()
{
    std::vector<ReferenceList> lists;
    for (int kind = 0; kind < 4; ++kind)
        for (int s = 1; s <= 30; ++s)
            for (int other = 1; other <= (kind >= 2 ? 30 : 1); ++other)
                lists.push_back({kind, s, kind == 3 ? other : 0, kind == 2 ? other : 0});
    return lists;
}

std::string EngineList(const ReferenceList& list)
{
    // Indexed by kind, so the order must match the kind numbers that EveryCandidateList gives.
    void (*const write[])(NamingForm&, ReportText&) = {WriteSingleNameCandidates, WriteSurnameOnlyCandidates,
                                                       WriteFirstCharacterCandidates, WriteSecondCharacterCandidates};
    NamingForm form;
    form.m_nSurnameStrokes = list.surname;
    form.m_nGiven1Strokes = list.given1;
    form.m_nGiven2Strokes = list.given2;
    ReportBuffer buffer;
    write[list.kind](form, buffer.Text());
    return std::string(buffer.Text().Text(), buffer.Text().Length());
}

} // namespace vuvu
