// The candidate lists agree, byte for byte, with the same lists written the literal way (every
// step re-formats the whole report), for every list and every pair of stroke counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CandidateLists.h"
#include "ReferenceList.h"
#include "ReportBuffer.h"

using namespace vuvu;

namespace {

TEST(CandidateLists, AgreeWithTheLiteralAlgorithmForEveryName)
{
    void (*const write[])(NamingForm&, ReportText&) = {WriteSingleNameCandidates, WriteSurnameOnlyCandidates,
                                                       WriteFirstCharacterCandidates, WriteSecondCharacterCandidates};
    std::vector<char> report(kReportBufferSize), scratch(kReportBufferSize);
    int disagreements = 0;
    for (int kind = 0; kind < 4; ++kind) {
        for (int s = 1; s <= 30; ++s) {
            for (int other = 1; other <= (kind >= 2 ? 30 : 1); ++other) {
                ReferenceList list{kind, s, kind == 3 ? other : 0, kind == 2 ? other : 0};
                NamingForm form;
                form.m_nSurnameStrokes = s;
                form.m_nGiven1Strokes = list.given1;
                form.m_nGiven2Strokes = list.given2;
                ReportBuffer buffer;
                write[kind](form, buffer.Text());
                std::fill(report.begin(), report.end(), '\0');
                WriteReferenceList(list, report.data(), scratch.data());
                if (std::string(buffer.Text().Text()) != report.data() && ++disagreements <= 5)
                    ADD_FAILURE() << "list " << kind << ", surname " << s << ", other " << other;
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
