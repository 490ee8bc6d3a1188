/*
 * Returns a poetry text handed in by UsePoetryLinesText, or otherwise the built-in one. A separate
 * flag records the hand-over, so a given empty text still replaces the built-in one.
 */
#include "PoetryLines.h"

#include <utility>

namespace vuvu {

namespace {

std::string& GivenText()
{
    static std::string text;
    return text;
}

bool& TextGiven()
{
    static bool given = false;
    return given;
}

} // namespace

std::string_view PoetryLinesText()
{
    if (TextGiven())
        return GivenText();
    return {g_szPoetryLines, g_nPoetryLinesLength};
}

void UsePoetryLinesText(std::string text)
{
    GivenText() = std::move(text);
    TextGiven() = true;
}

} // namespace vuvu
