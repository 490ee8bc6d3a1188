// What the action fuzzer keeps of its last query, so as to leave out a query that could only
// repeat it: one difference anywhere in the form, even a NUL byte after a text, makes a query
// that must run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FormInvariants.h"
#include "LastQuery.h"

using namespace vuvu;

namespace {

NamingForm QueriedForm()
{
    MemoryDialog dialog;
    dialog.Type(IDC_SURNAME, "孙");
    dialog.Type(IDC_GIVEN1, "行");
    dialog.Type(IDC_GIVEN2, "者");
    dialog.ClickQuery();
    return dialog.Form();
}

void Append(CString& text, std::string_view more) { text.SetString(std::string(text.Bytes()) + std::string(more)); }

TEST(LastQuery, OnlyTheFormAQueryLeftRepeatsItOnceItsResultWasCompared)
{
    const NamingForm queried = QueriedForm();
    vuvu::LastQuery last;
    EXPECT_FALSE(last.OnlyRepeats(queried)) << "no query has run";
    last.Remember(queried, false);
    EXPECT_FALSE(last.OnlyRepeats(queried)) << "its result was not compared with an earlier one";
    last.Remember(queried, true);
    EXPECT_TRUE(last.OnlyRepeats(queried));

    std::vector<std::pair<std::string, std::function<void(NamingForm&)>>> changes = {
        {"复名", [](NamingForm& f) { f.m_bDoubleName = !f.m_bDoubleName; }},
    };
    for (const FormControl& control : kFormControls) {
        std::string id = std::to_string(control.id);
        changes.push_back({"text " + id, [&](NamingForm& f) { Append(f.*control.text, "x"); }});
        changes.push_back(
            {"NUL after text " + id, [&](NamingForm& f) { Append(f.*control.text, std::string(1, '\0')); }});
    }
    for (const CharacterField& field : g_CharacterFields)
        changes.push_back({std::string("count of ") + field.name, [&](NamingForm& f) { ++(f.*field.strokes); }});
    for (const auto& [what, change] : changes) {
        NamingForm changed = queried;
        change(changed);
        EXPECT_FALSE(last.OnlyRepeats(changed)) << what;
    }

    last.Forget();
    EXPECT_FALSE(last.OnlyRepeats(queried)) << "a new sequence has had no query";
}

TEST(CheckQueryResult, SaysWhetherAnEarlierResultOfTheFormWasThere)
{
    MemoryDialog dialog;
    dialog.Type(IDC_SURNAME, "龙");
    dialog.SetDoubleName(false);
    for (bool earlier : {false, true}) {
        std::uint64_t key = QueryInputKey(dialog.Form());
        dialog.ClickQuery();
        bool compared = !earlier;
        EXPECT_EQ(CheckQueryResult(key, dialog, &compared), "");
        EXPECT_EQ(compared, earlier);
    }
}

} // namespace
