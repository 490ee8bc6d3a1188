#pragma once
// Which of a chosen name's given characters carry an element the family favours: what the
// chooser's analysis of a name says beside the birth chart.
#include <string>
#include <string_view>

#include "CountedCharacters.h"
#include "FullName.h"

namespace vuvu {

// {"elements": "火土", "characters": [{"character": "文", "element": "土", "favoured": true}, ...],
// "all": whether every given character is favoured}, UTF-8, the characters written as `counted`
// writes them; "null" when `elementsUtf8` names none of 金木水火土.
std::string FavouredCharactersJson(const FullName& name, std::string_view elementsUtf8,
                                   const CountedCharacters& counted);

} // namespace vuvu
