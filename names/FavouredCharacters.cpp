/*
 * Reports which given characters carry an element the family favours. The family's text is turned
 * into GBK, and only the five element characters are kept from it. Each non-null given character
 * is then checked against those elements, and one JSON object is built by joining strings. The
 * answer is "null" when no element is found, which includes a text that fails to convert.
 */
#include "FavouredCharacters.h"

#include <optional>

#include "GbkText.h"
#include "JsonText.h"

namespace vuvu {

std::string FavouredCharactersJson(const FullName& name, std::string_view elementsUtf8,
                                   const CountedCharacters& counted)
{
    // Only the five elements count: the family's text may hold commas and blanks.
    std::optional<std::string> typed = Utf8ToGbk(elementsUtf8);
    std::string elements;
    // The kept elements follow this fixed order whatever the input's order, so "土, 火" yields "火土".
    for (std::string_view element : {"金", "木", "水", "火", "土"})
        if (typed && typed->find(element) != std::string::npos)
            elements += element;
    if (elements.empty())
        return "null";
    std::string characters;
    bool all = true;
    for (const DictionaryEntry* given : name.given) {
        if (!given)
            continue;
        const bool favoured = elements.find(given->element) != std::string::npos;
        // With no non-null given character, all stays true and the characters array is empty.
        all = all && favoured;
        characters += std::string(characters.empty() ? "" : ", ") +
                      "{\"character\": " + JsonString(GbkToUtf8(counted.Written(given->character))) +
                      ", \"element\": " + JsonString(GbkToUtf8(std::string(given->element))) +
                      ", \"favoured\": " + (favoured ? "true" : "false") + "}";
    }
    return "{\"elements\": " + JsonString(GbkToUtf8(elements)) + ", \"characters\": [" + characters +
           "], \"all\": " + (all ? "true" : "false") + "}";
}

} // namespace vuvu
