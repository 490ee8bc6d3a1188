/*
 * Checks the JSON that JsonBuilder writes: ", " between members, ": " after a key, escaped
 * strings, and already-built JSON put in unchanged. It then checks that NameRowWriter::Object
 * returns a name's object without writing it to its stream, and that this object in brackets is
 * what JudgedRow gives.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ChosenName.h"
#include "GbkText.h"
#include "JsonText.h"
#include "NameRowWriter.h"

namespace {

using vuvu::JsonBuilder;

TEST(JsonBuilder, WritesObjectsAndArraysAsTheAnswersAre)
{
    struct Case {
        const char* what;
        std::string built;
        const char* expected;
    };
    const Case cases[] = {
        {"an empty object", JsonBuilder::Object().Done(), "{}"},
        {"an empty array", JsonBuilder::Array().Done(), "[]"},
        {"each kind of value",
         JsonBuilder::Object()
             .Key("n")
             .Number(-12)
             .Key("b")
             .Bool(true)
             .Key("f")
             .Bool(false)
             .Key("z")
             .Null()
             .Key("s")
             .Text("a\"\\\n")
             .Done(),
         "{\"n\": -12, \"b\": true, \"f\": false, \"z\": null, \"s\": \"a\\\"\\\\\\u000a\"}"},
        {"built JSON within",
         JsonBuilder::Array().Json("{}").Json(JsonBuilder::Array().Number(1).Number(2).Done()).Done(), "[{}, [1, 2]]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.what;
}

// A row written alone is the object that the JSON array of rows holds.
TEST(NameRowWriter, AnObjectAloneIsTheRowOfTheArray)
{
    for (const char* text : {"孙行者", "欧阳修", "李白"}) {
        // The literals are GBK and are converted to UTF-8 before being handed to WholeName.
        std::optional<vuvu::FullName> name = vuvu::WholeName(GbkToUtf8(text), vuvu::CharacterIndex::BuiltIn());
        ASSERT_TRUE(name) << text;
        std::ostringstream out;
        vuvu::NameRowWriter writer(out, vuvu::RowFormat::Json, false);
        std::string object = writer.Object(*name);
        // The object wrapped in "[\n", "\n]\n" must equal JudgedRow's whole output for the same
        // name.
        EXPECT_EQ("[\n" + object + "\n]\n", vuvu::JudgedRow(*name)) << text;
        EXPECT_TRUE(writer.Finish());
        // Object only returns text. The writer's output holds just the empty array that Finish
        // writes.
        EXPECT_EQ(out.str(), "[]\n") << "nothing written to the output";
    }
}

} // namespace
