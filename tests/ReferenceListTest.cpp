// The candidate lists agree, byte for byte, with the same lists written the literal way (every
// step re-formats the whole report), for every list and every pair of stroke counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EveryList.h"
#include "ReferenceList.h"
#include "ReportBuffer.h"

using namespace vuvu;

namespace {

TEST(CandidateLists, AgreeWithTheLiteralAlgorithmForEveryName)
{
    std::vector<char> report(kReportBufferSize), scratch(kReportBufferSize);
    int disagreements = 0;
    for (const ReferenceList& list : EveryCandidateList()) {
        std::fill(report.begin(), report.end(), '\0');
        WriteReferenceList(list, report.data(), scratch.data());
        if (EngineList(list) != report.data() && ++disagreements <= 5)
            ADD_FAILURE() << "list " << list.kind << ", surname " << list.surname << ", given " << list.given1 << "+"
                          << list.given2;
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
