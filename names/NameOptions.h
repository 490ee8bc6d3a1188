#pragma once
// The options of a names search, each once, as a row: naming-cli names' flag, whether it takes a
// value, and what it sets of the request, with the words for a value it cannot take. naming-cli
// reads its arguments by the table and lists the flags from it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ChartReading.h"
#include "NameChoice.h"
#include "NameRowWriter.h"

namespace vuvu {

// What naming-cli names is asked: the choice, how its rows are written, and a birth time whose
// chart's favoured elements, by the method chosen, the names carry unless --element names others.
struct NamesRequest {
    NameChoice choice;
    bool single = false; // one given character
    RowFormat format = RowFormat::Tsv;
    bool gbk = false;
    std::optional<std::string> birth;
    FavourMethod favour = FavourMethod::Fuyi; // what --birth follows
};

struct NameOption {
    std::string_view flag; // naming-cli's option
    bool takesValue;
    // Sets the option (with its value, when it takes one); the message for what it cannot take,
    // nullptr when it is taken.
    const char* (*set)(NamesRequest& request, std::string_view value);
};

std::span<const NameOption> NameOptions();
// The option of `flag`, or nullptr.
const NameOption* NameOptionNamed(std::string_view flag);
// Every flag in the table's order, joined by ", ".
std::string NameOptionFlags();

} // namespace vuvu
