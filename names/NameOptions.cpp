/*
 * Holds the option table of naming-cli names as constant rows, each pairing a flag with a function
 * pointer. The function writes into a NamesRequest and returns an error message, or nullptr when
 * the value is taken. The member-pointer templates and the capture-free lambdas all convert to
 * that one pointer type, which keeps the table constexpr. NameOptionNamed and NameOptionFlags both
 * walk it in table order.
 */
#include "NameOptions.h"

#include <charconv>

#include "BirthElements.h"

namespace vuvu {

namespace {

// A switch that sets one field.
template <bool NamesRequest::*Field> const char* Set(NamesRequest& r, std::string_view)
{
    // Each instantiation of Set, Choose or Keep is its own function, bound to one field at compile
    // time; the switches ignore their value argument.
    r.*Field = true;
    return nullptr;
}
template <bool NameChoice::*Field> const char* Choose(NamesRequest& r, std::string_view)
{
    r.choice.*Field = true;
    return nullptr;
}
// A text that one field keeps as it is.
template <std::string NameChoice::*Field> const char* Keep(NamesRequest& r, std::string_view value)
{
    r.choice.*Field = std::string(value);
    return nullptr;
}

const char* EndWith(NamesRequest& r, EndTone end)
{
    // A repeat of the same end tone is accepted; only the opposite tone is refused, once either
    // has been set.
    if (r.choice.endTone != EndTone::Any && r.choice.endTone != end)
        return "--end-level and --end-oblique exclude each other";
    r.choice.endTone = end;
    return nullptr;
}

// clang-format off
// An option a line, in the order naming-cli lists them.
constexpr NameOption kOptions[] = {
    {"--single", false, Set<&NamesRequest::single>},
    {"--first", true, Keep<&NameChoice::first>},
    {"--second", true, Keep<&NameChoice::second>},
    {"--chars", true, [](NamesRequest& r, std::string_view v) -> const char* {
         // Checked before the field is written, so a refused value leaves commonOnly as it was;
         // "common" sets it true and "all" sets it false.
         if (v != "common" && v != "all")
             return "--chars takes common or all";
         r.choice.commonOnly = v == "common";
         return nullptr;
     }},
    {"--nonstandard", false, Choose<&NameChoice::nonstandard>},
    {"--element", true, [](NamesRequest& r, std::string_view v) -> const char* {
         r.choice.elements = std::string(v);
         return nullptr;
     }},
    {"--birth", true, [](NamesRequest& r, std::string_view v) -> const char* {
         r.birth = std::string(v);
         return nullptr;
     }},
    {"--favour", true, [](NamesRequest& r, std::string_view v) -> const char* {
         std::optional<FavourMethod> method = FavourMethodNamed(v);
         if (!method) // UTF-8, as every message: this source's texts are GBK
             return "--favour takes \xe6\x89\xb6\xe6\x8a\x91 (fuyi) or \xe8\xa1\xa5\xe7\xbc\xba (buque)";
         r.favour = *method;
         return nullptr;
     }},
    {"--boy", false, Choose<&NameChoice::boy>},
    {"--girl", false, Choose<&NameChoice::girl>},
    {"--exclude", true, Keep<&NameChoice::excluded>},
    {"--from", true, [](NamesRequest& r, std::string_view v) -> const char* {
         // Only an empty list of works is refused here; this table does not check what a non-empty
         // one names.
         if (v.empty())
             return "--from needs works";
         r.choice.from = std::string(v);
         return nullptr;
     }},
    {"--all-words", false, Choose<&NameChoice::allWords>},
    {"--limit", true, [](NamesRequest& r, std::string_view v) -> const char* {
         std::size_t limit = 0;
         // from_chars into an unsigned type takes no sign, so "-1" fails, and a value too big for
         // size_t sets ec. "12x" parses 12 but leaves end short of the text's end. All three are
         // refused, and so is the empty text.
         auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), limit);
         if (v.empty() || ec != std::errc() || end != v.data() + v.size())
             return "--limit takes a whole number of names (0 for all)";
         r.choice.limit = limit;
         return nullptr;
     }},
    {"--varied-tones", false, Choose<&NameChoice::variedTones>},
    {"--end-level", false, [](NamesRequest& r, std::string_view) { return EndWith(r, EndTone::Level); }},
    {"--end-oblique", false, [](NamesRequest& r, std::string_view) { return EndWith(r, EndTone::Oblique); }},
    {"--sancai", false, Choose<&NameChoice::sancai>},
    {"--strokes", true, [](NamesRequest& r, std::string_view v) -> const char* {
         std::optional<StrokeCounting> counting = StrokeCountingNamed(v);
         if (!counting)
             return "--strokes takes traditional or written";
         r.choice.way.counting = *counting;
         return nullptr;
     }},
    {"--traditional", false, [](NamesRequest& r, std::string_view) -> const char* {
         r.choice.way.traditional = true;
         return nullptr;
     }},
    {"--format", true, [](NamesRequest& r, std::string_view v) -> const char* {
         if (v != "tsv" && v != "json")
             return "--format takes tsv or json";
         // Any other text has already been refused, so only "json" picks Json.
         r.format = v == "json" ? RowFormat::Json : RowFormat::Tsv;
         return nullptr;
     }},
    {"--gbk", false, Set<&NamesRequest::gbk>},
};
// clang-format on

} // namespace

std::span<const NameOption> NameOptions() { return kOptions; }

const NameOption* NameOptionNamed(std::string_view flag)
{
    // A linear scan in table order; the first row whose flag matches exactly wins.
    for (const NameOption& option : kOptions)
        if (option.flag == flag)
            return &option;
    return nullptr;
}

std::string NameOptionFlags()
{
    std::string flags;
    for (const NameOption& option : kOptions)
        flags += (flags.empty() ? "" : ", ") + std::string(option.flag);
    return flags;
}

} // namespace vuvu
