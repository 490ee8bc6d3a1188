#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterIndex.h"
#include "FullName.h"
#include "GbkText.h"
#include "NameCautions.h"
#include "TextLines.h"

using namespace vuvu;

namespace {

// The characters of a GBK text that are the dictionary's, as a name: the first `surnameLength`
// the surname, the next one or two given; false when it is not such a name.
bool NameOf(std::string_view text, std::size_t surnameLength, FullName& name)
{
    const CharacterIndex& index = CharacterIndex::BuiltIn();
    std::size_t chars = text.size() / 2;
    if (text.size() % 2 != 0 || chars < surnameLength + 1 || chars > surnameLength + 2)
        return false;
    name = FullName();
    for (std::size_t i = 0; i < chars; ++i) {
        const DictionaryEntry* e = index.Find(text.substr(2 * i, 2));
        if (!e)
            return false;
        (i < surnameLength ? name.surname[i] : name.given[i - surnameLength]) = e;
    }
    return true;
}

// The cautions read from the texts now and the built-in ones say the same of `name`, and the
// filters of both for its surname keep it alike.
struct Filters {
    const DictionaryEntry* surname[2] = {};
    std::unique_ptr<CautionFilter> built, read;
};

void ExpectSameCautions(const NameCautions& read, const FullName& name, std::size_t& cautioned,
                        Filters* filters = nullptr)
{
    std::vector<std::string> built, fromText;
    NameCautions::BuiltIn().Collect(name, built);
    read.Collect(name, fromText);
    std::string shown = GbkToUtf8(name.Text());
    EXPECT_EQ(built, fromText) << shown;
    EXPECT_EQ(NameCautions::BuiltIn().Offends(name), read.Offends(name)) << shown;
    EXPECT_EQ(NameCautions::BuiltIn().Any(name), read.Any(name)) << shown;
    cautioned += !built.empty();
    // A filter is made for every character of the index: once for each surname.
    if (!filters)
        return;
    if (!filters->built || filters->surname[0] != name.surname[0] || filters->surname[1] != name.surname[1]) {
        filters->surname[0] = name.surname[0];
        filters->surname[1] = name.surname[1];
        filters->built = std::make_unique<CautionFilter>(NameCautions::BuiltIn(), *name.surname[0], name.surname[1]);
        filters->read = std::make_unique<CautionFilter>(read, *name.surname[0], name.surname[1]);
    }
    EXPECT_EQ(filters->built->Keeps(*name.given[0], name.given[1]), filters->read->Keeps(*name.given[0], name.given[1]))
        << shown;
}

} // namespace

// The cautions' tables written at build time are what NameCautions reads out of data/ now: of
// the names the words themselves make (杜子腾's sounds, 孙 with a plain word), and of every
// dictionary character after three surnames, alone and with a second given character.
TEST(CautionTables, TheBuiltInCautionsAreWhatTheTextsSay)
{
    const NameCautions read(CharacterIndex::BuiltIn(), HomophonesText(), PlainWordsText());
    std::size_t cautioned = 0, names = 0;
    FullName name;
    Filters filters;
    ForEachTextLine(HomophonesText(), [&](std::string_view line) {
        std::string_view word = line.substr(0, line.find(' '));
        if (NameOf(word, 1, name)) {
            ExpectSameCautions(read, name, cautioned);
            ++names;
        }
    });
    ForEachTextLine(PlainWordsText(), [&](std::string_view line) {
        if (NameOf("孙" + std::string(line), 1, name)) {
            ExpectSameCautions(read, name, cautioned);
            ++names;
        }
        if (NameOf(line, 1, name)) {
            ExpectSameCautions(read, name, cautioned);
            ++names;
        }
    });
    for (const char* surname : {"杜", "史", "欧阳"}) {
        std::size_t length = std::string_view(surname).size() / 2;
        for (const DictionaryEntry& entry : CharacterIndex::BuiltIn().Entries()) {
            std::string given(entry.character);
            for (const std::string& text : {surname + given, surname + given + "子", surname + given + "成"})
                if (NameOf(text, length, name)) {
                    ExpectSameCautions(read, name, cautioned, &filters);
                    ++names;
                }
        }
    }
    EXPECT_GT(names, 70000u);
    EXPECT_GT(cautioned, 5000u);
}
