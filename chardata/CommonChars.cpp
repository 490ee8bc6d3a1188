/*
 * The whole list is walked for each call, even after a match; `found` stays true once set.
 */
#include "CommonChars.h"

namespace vuvu {

bool IsCommonChar(const char* text, std::size_t length, std::string_view list)
{
    if (length != 2)
        return false;
    bool found = false;
    ForEachCommonChar(list, [&](std::string_view character, std::size_t) {
        found = found || (character[0] == text[0] && character[1] == text[1]);
    });
    return found;
}

} // namespace vuvu
