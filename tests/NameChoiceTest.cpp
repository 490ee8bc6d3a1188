/*
 * Turns a NameChoice of UTF-8 text into a ChosenQuery whose NameQuery holds entries of the
 * NameFixture's index, or into a ChoiceError with its field, message, page words and Text. The
 * refusal tests check which field each error names. In Text, a single field's refusal is prefixed
 * by that field, while a clash between two choices has no prefix. The page words quote what was
 * typed, with any control character replaced by U+FFFD. A successful choice fills every NameQuery
 * field, and the same ChosenQuery given a second choice keeps nothing of the first.
 */
#include <gtest/gtest.h>

#include "GbkText.h"
#include "NameChoice.h"
#include "NameFixture.h"

using namespace vuvu;

namespace {

// The literals here are GBK and the choice fields take UTF-8, so every typed text goes through
// this helper. The only exception is the raw 0xFF case below.
std::string U8(const std::string& gbk) { return GbkToUtf8(gbk); }

// The choices as the page's chooser makes them: each refusal names the field it is shown beside.
TEST(NameChoice, ARefusalNamesItsField)
{
    NameFixture f;
    struct Case {
        NameChoice choice;
        std::string field;
        std::string message;
    };
    // Builds a choice with only the surname set, so each case's refusal can only come from the
    // surname.
    auto choice = [](std::string surname) {
        NameChoice c;
        c.surname = U8(surname);
        return c;
    };
    Case cases[] = {
        {choice(""), "surname", "'' is not one character"},
        {choice("卨"), "surname", U8("'卨' is neither in the stroke dictionary nor among its traditional characters")},
        {choice("孙行"), "surname", U8("'孙行' is neither one character nor a compound surname")},
        {choice("孙行者"), "surname", U8("'孙行者' is not one character")},
        {choice("a"), "surname", "'a' is not a Chinese character"},
        {choice(""), "surname", ""},
    };
    // The byte 0xFF is not valid UTF-8, so it is stored unconverted to reach the UTF-8 check
    // itself.
    cases[std::size(cases) - 1].choice.surname = "\xff"; // as it arrives, not converted
    cases[std::size(cases) - 1].message = "not UTF-8";
    // Every case must be refused, with the error naming the surname field and the exact message.
    for (Case& c : cases) {
        ChosenQuery chosen;
        std::optional<ChoiceError> error = ChooseQuery(c.choice, f.index, chosen);
        ASSERT_TRUE(error) << c.choice.surname;
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->message, c.message);
    }

    NameChoice fixed = choice("孙");
    fixed.second = U8("卨");
    ChosenQuery chosen;
    // A refused --second has its field as the prefix of Text.
    EXPECT_EQ(ChooseQuery(fixed, f.index, chosen)->Text(),
              U8("--second: '卨' is neither in the stroke dictionary nor among its traditional characters"));
    fixed.second = U8("行");
    fixed.excluded = U8("丁, 行");
    // A character both fixed and excluded is a clash between two fields, so its Text has no field
    // prefix.
    EXPECT_EQ(ChooseQuery(fixed, f.index, chosen)->Text(), U8("'行' is both fixed and excluded"));
    // 'x' is not a Chinese character, so the error names --exclude.
    fixed.excluded = "x";
    EXPECT_EQ(ChooseQuery(fixed, f.index, chosen)->field, "--exclude");
    fixed.excluded.clear();
    // 风 is none of the five elements, so the error names --element.
    fixed.elements = U8("木风");
    EXPECT_EQ(ChooseQuery(fixed, f.index, chosen)->field, "--element");
    // Elements of blanks and commas alone are no clash of two choices: the refusal is the field's.
    fixed.elements = ", ";
    EXPECT_EQ(ChooseQuery(fixed, f.index, chosen)->Text(), U8("--element: needs elements: 金木水火土"));
}

// The page's words quote what was typed as it shows: a control character, which would not,
// as U+FFFD.
TEST(NameChoice, ThePageWordsShowWhatWasTyped)
{
    NameFixture f;
    // The UTF-8 bytes of U+FFFD, the replacement character.
    const std::string replacement = "\xEF\xBF\xBD";
    // Each pair holds a typed surname and the expected opening of the error words. Any control
    // character in the surname must appear as U+FFFD inside 「」.
    const std::pair<std::string, std::string> cases[] = {
        {"a", U8("「a」")},
        {"\r", U8("「") + replacement + U8("」")},
        {"\t", U8("「") + replacement + U8("」")},
        {std::string(1, '\0'), U8("「") + replacement + U8("」")},
    };
    for (const auto& [surname, quoted] : cases) {
        NameChoice c;
        c.surname = surname;
        ChosenQuery chosen;
        std::optional<ChoiceError> error = ChooseQuery(c, f.index, chosen);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->words.substr(0, quoted.size()), quoted) << error->words;
        // The explicit length of 4 puts the NUL among the characters searched for; a C-string
        // search would stop before it.
        EXPECT_EQ(error->words.find_first_of(std::string("\r\n\t\0", 4)), std::string::npos) << error->words;
    }
}

TEST(NameChoice, AChoiceBecomesTheQuery)
{
    NameFixture f;
    NameChoice c;
    c.surname = U8("孙");
    c.first = U8("行");
    c.commonOnly = false;
    c.girl = true;
    // Elements written with a comma and a blank are split into 木 and 水, while 丁玉 with no separator
    // is split character by character.
    c.elements = U8("木, 水");
    c.excluded = U8("丁玉");
    c.limit = 0;
    ChosenQuery chosen;
    ASSERT_FALSE(ChooseQuery(c, f.index, chosen));
    const NameQuery& q = chosen.Query();
    EXPECT_EQ(q.surname, f.Entry("孙"));
    EXPECT_EQ(q.first, f.Entry("行"));
    EXPECT_EQ(q.second, nullptr);
    // doubleName was never set, so true here is the choice's default.
    EXPECT_TRUE(q.doubleName);
    EXPECT_FALSE(q.commonOnly);
    EXPECT_TRUE(q.girl);
    EXPECT_EQ(q.limit, 0u);
    EXPECT_EQ(q.elements, (std::vector<std::string_view>{"木", "水"}));
    EXPECT_EQ(q.excluded, (std::vector<std::string_view>{"丁", "玉"}));

    // A second choice leaves nothing of the first behind.
    NameChoice single;
    single.surname = U8("孙");
    single.doubleName = false;
    ASSERT_FALSE(ChooseQuery(single, f.index, chosen));
    EXPECT_EQ(chosen.Query().first, nullptr);
    EXPECT_TRUE(chosen.Query().elements.empty());
    EXPECT_TRUE(chosen.Query().excluded.empty());
    EXPECT_FALSE(chosen.Query().doubleName);
}

} // namespace
