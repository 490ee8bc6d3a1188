/*
 * Spells one Chinese syllable in capital Latin letters for three systems. Mainland passport pinyin
 * and Wade–Giles both start from a tone-marked pinyin reading, which PlainPinyin reduces to
 * lowercase ASCII with ü as v. The Hong Kong spelling starts from Jyutping and drops its tone
 * digits. Both spelling paths split the syllable into initial and final with InitialLength and
 * rewrite each part through small Mapped tables, after a check for whole syllables or special
 * cases that take precedence. Input that cannot be read gives an empty result, never a partial
 * spelling. A separate table gives customary Hong Kong surname spellings, and RomanJoin gives the
 * separators between syllables.
 */
#include "Romanized.h"

#include <cctype>

namespace vuvu {

namespace {

// The tones text's marked vowels (GBK) and the plain letter each stands for; ü as v.
struct MarkedVowel {
    // The marked vowel's bytes as stored here, compared byte for byte against the reading.
    const char* marked;
    char plain;
};
// Searched in order and the first byte match wins; unmarked vowels are plain ASCII and never reach
// this table.
constexpr MarkedVowel kMarkedVowels[] = {
    {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'},
    {"è", 'e'}, {"ê", 'e'}, {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"ō", 'o'},
    {"ó", 'o'}, {"ǒ", 'o'}, {"ò", 'o'}, {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'},
    {"ü", 'v'}, {"ǖ", 'v'}, {"ǘ", 'v'}, {"ǚ", 'v'}, {"ǜ", 'v'}, {"ń", 'n'}, {"ň", 'n'},
};

// The reading without its tone, in small letters, ü as v; empty when it holds anything else.
std::string PlainPinyin(std::string_view reading)
{
    std::string plain;
    for (std::size_t i = 0; i < reading.size();) {
        unsigned char c = static_cast<unsigned char>(reading[i]);
        // ASCII bytes must be letters, so a digit, space or apostrophe makes the whole reading
        // unusable: a numbered reading such as "lv3" gives empty.
        if (c < 0x80) {
            if (!std::isalpha(c))
                return {};
            plain += static_cast<char>(std::tolower(c));
            ++i;
            continue;
        }
        // Any other byte must begin one of the marked vowels, and that vowel's whole byte sequence
        // is consumed at once, so "lǚ" becomes "lv".
        bool known = false;
        for (const MarkedVowel& vowel : kMarkedVowels) {
            std::string_view marked(vowel.marked);
            if (reading.substr(i, marked.size()) == marked) {
                plain += vowel.plain;
                i += marked.size();
                known = true;
                break;
            }
        }
        if (!known)
            return {};
    }
    return plain;
}

// Every spelling passed here is ASCII, so uppercasing byte by byte is enough.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The initial of a written syllable, the longest first; the rest is its final.
std::size_t InitialLength(std::string_view syllable, std::initializer_list<std::string_view> doubles,
                          std::string_view singles)
{
    // A double initial counts only if letters follow it, so a bare "zh" falls through to the
    // single-letter check and splits as z plus h. "zhang" gives 2; "an" gives 0 because a is not
    // an initial.
    for (std::string_view d : doubles)
        if (StartsWith(syllable, d) && syllable.size() > d.size())
            return d.size();
    return !syllable.empty() && singles.find(syllable[0]) != std::string_view::npos ? 1 : 0;
}

struct Pair {
    std::string_view from, to;
};

// Returns the first pair whose key matches exactly, else `otherwise`. Callers pass the key itself
// as `otherwise` so that unmapped parts pass through unchanged.
std::string_view Mapped(std::string_view key, std::initializer_list<Pair> table, std::string_view otherwise)
{
    for (const Pair& p : table)
        if (p.from == key)
            return p.to;
    return otherwise;
}

} // namespace

std::string PassportPinyin(std::string_view reading)
{
    // An unreadable reading leaves plain empty, and the result is then empty too.
    std::string plain = PlainPinyin(reading);
    std::string out;
    // Trace "lüè": plain is "lve", the v follows l, and the result is "LYUE"; a v after any other
    // letter, or at the start, becomes a bare U.
    for (char c : plain) {
        // After l and n ü is its own sound (lü, nüe); after j, q, x and y pinyin writes it u.
        if (c == 'v')
            out += !out.empty() && (out.back() == 'l' || out.back() == 'n') ? "yu" : "u";
        else
            out += c;
    }
    return Upper(out);
}

std::string WadeGiles(std::string_view reading)
{
    std::string plain = PlainPinyin(reading);
    if (plain.empty())
        return {};
    // Whole syllables that the rules below do not give.
    std::string_view whole = Mapped(plain,
                                    {{"zi", "tzu"},
                                     {"ci", "tzu"},
                                     {"si", "ssu"},
                                     {"zhi", "chih"},
                                     {"chi", "chih"},
                                     {"shi", "shih"},
                                     {"ri", "jih"},
                                     {"er", "erh"},
                                     {"e", "o"},
                                     {"yi", "i"},
                                     {"you", "yu"},
                                     {"yan", "yen"},
                                     {"ye", "yeh"},
                                     {"yong", "yung"},
                                     {"yue", "yueh"},
                                     {"zhuo", "cho"},
                                     {"chuo", "cho"},
                                     {"ruo", "jo"}},
                                    {});
    // Whole syllables win outright: "shí" gives "SHIH" and "yǒu" gives "YU", with no further rules
    // applied.
    if (!whole.empty())
        return Upper(std::string(whole));
    std::string_view syllable(plain);
    // Trace "zhāng": zh maps to ch and the final ang is unmapped, giving "CHANG". Trace "xióng": x
    // maps to hs and iong to iung, giving "HSIUNG".
    std::size_t length = InitialLength(syllable, {"zh", "ch", "sh"}, "bpmfdtnlgkhjqxrzcsyw");
    std::string_view initial = syllable.substr(0, length), final = syllable.substr(length);
    std::string_view spelledInitial = Mapped(initial,
                                             {{"b", "p"},
                                              {"d", "t"},
                                              {"g", "k"},
                                              {"j", "ch"},
                                              {"q", "ch"},
                                              {"x", "hs"},
                                              {"zh", "ch"},
                                              {"r", "j"},
                                              {"z", "ts"},
                                              {"c", "ts"}},
                                             initial);
    bool velar = initial == "g" || initial == "k" || initial == "h";
    std::string spelledFinal;
    // After g, k or h, e is written o ("kè" gives KO) and uo stays uo ("guó" gives KUO), as it
    // also does after sh. After other initials uo shrinks to o ("luó" gives LO). ui after g or k
    // becomes uei ("guì" gives KUEI).
    if (final == "e")
        spelledFinal = velar ? "o" : "e";
    else if (final == "uo")
        spelledFinal = velar || initial == "sh" ? "uo" : "o";
    else if (final == "ui")
        spelledFinal = initial == "g" || initial == "k" ? "uei" : "ui";
    else
        spelledFinal = Mapped(final,
                              {{"ong", "ung"},
                               {"iong", "iung"},
                               {"ian", "ien"},
                               {"ie", "ieh"},
                               {"ue", "ueh"},
                               {"ve", "ueh"},
                               {"v", "u"},
                               {"van", "uan"},
                               {"vn", "un"}},
                              final);
    // The ü finals lose their mark: "lǜ" splits as l plus v and gives "LU".
    return Upper(std::string(spelledInitial) + spelledFinal);
}

std::string HongKongSpelling(std::string_view jyutping)
{
    // Only trailing tone digits are stripped. Any other non-lowercase character, including a digit
    // in the middle, makes the result empty, and so does a syllable made only of digits.
    while (!jyutping.empty() && std::isdigit(static_cast<unsigned char>(jyutping.back())))
        jyutping.remove_suffix(1);
    for (char c : jyutping)
        if (!std::islower(static_cast<unsigned char>(c)))
            return {};
    if (jyutping.empty())
        return {};
    // The syllabic nasals have no vowel and are spelled exactly as written.
    if (jyutping == "m" || jyutping == "ng")
        return Upper(std::string(jyutping));
    // "gwong" splits as gw plus ong and gives "KWONG"; "ngo" keeps ng as its initial because
    // letters follow it.
    std::size_t length = InitialLength(jyutping, {"gw", "kw", "ng"}, "bpmfdtnlgkhwzcsj");
    std::string_view initial = jyutping.substr(0, length), final = jyutping.substr(length);
    // The whole syllables the government spells otherwise than its parts.
    if (initial == "s" && final == "i")
        return "SZE";
    if (initial == "j" && final == "i")
        return "YEE";
    // s is written sh before the rounded and mid front vowels, as in 書 SHU, 石 SHEK, 常 SHEUNG,
    // 淑 SHUK.
    bool hushed = initial == "s" && (final == "yu" || final == "uk" || StartsWith(final, "eo") ||
                                     StartsWith(final, "oe") || (StartsWith(final, "e") && final != "ei"));
    // Trace "sek6": the final ek starts with e and is not ei, so s becomes sh and the result is
    // "SHEK". "sei" stays "SEI", and "syu" gives SH plus u, "SHU".
    std::string_view spelledInitial =
        hushed
            ? "sh"
            : Mapped(initial, {{"b", "p"}, {"d", "t"}, {"g", "k"}, {"gw", "kw"}, {"z", "ch"}, {"c", "ch"}, {"j", "y"}},
                     initial);
    // j's y and the final's y are one letter: 余 jyu YU, 阮 jyun YUEN.
    std::string_view spelledFinal = Mapped(final,
                                           {{"aa", "a"},
                                            {"aai", "ai"},
                                            {"aau", "au"},
                                            {"aam", "am"},
                                            {"aan", "an"},
                                            {"aang", "ang"},
                                            {"aap", "ap"},
                                            {"aat", "at"},
                                            {"aak", "ak"},
                                            {"eoi", "ui"},
                                            {"eon", "un"},
                                            {"eot", "ut"},
                                            {"oe", "oeh"},
                                            {"oeng", "eung"},
                                            {"oek", "euk"},
                                            {"ou", "o"},
                                            {"yu", "u"},
                                            {"yun", "uen"},
                                            {"yut", "uet"}},
                                           final);
    // Trace "zoeng1": z maps to ch and oeng to eung, giving "CHEUNG". "jyu5" gives Y plus U, "YU".
    return Upper(std::string(spelledInitial) + std::string(spelledFinal));
}

namespace {

struct CustomarySurname {
    const char* surname; // GBK, in one of its forms
    const char* spelling;
};

// Surnames whose Hong Kong spelling is not what the rules give from their Jyutping, as identity
// cards and registers spell them, in both forms.
const CustomarySurname kCustomarySurnames[] = {
    {"李", "LEE"},  {"利", "LEE"},  {"罗", "LAW"},  {"羅", "LAW"},     {"曾", "TSANG"}, {"谢", "TSE"},  {"謝", "TSE"},
    {"徐", "TSUI"}, {"崔", "TSUI"}, {"周", "CHOW"}, {"邹", "CHOW"},    {"鄒", "CHOW"},  {"曹", "TSO"},  {"潘", "POON"},
    {"岑", "SHUM"}, {"沈", "SHUM"}, {"柯", "OR"},   {"顾", "KOO"},     {"顧", "KOO"},   {"邵", "SHIU"}, {"华", "WAH"},
    {"華", "WAH"},  {"左", "CHO"},  {"祖", "CHO"},  {"司徒", "SZETO"},
};

} // namespace

// Compares the surname's exact bytes against each listed form, so a compound surname matches only
// when both characters are passed together. Linear search; returns nullptr when nothing matches.
const char* CustomaryHongKongSurname(std::string_view surname)
{
    for (const CustomarySurname& customary : kCustomarySurnames)
        if (surname == customary.surname)
            return customary.spelling;
    return nullptr;
}

// The surname is always followed by a space. Inside the surname and the given name, pinyin runs
// the syllables together, Hong Kong separates them with spaces and Wade–Giles joins them with
// hyphens, as in "HSIU-LAN".
std::string_view RomanJoin(RomanSystem system, RomanJoint joint)
{
    if (joint == RomanJoint::AfterSurname)
        return " ";
    switch (system) {
    case RomanSystem::Pinyin: return "";
    case RomanSystem::HongKong: return " ";
    case RomanSystem::WadeGiles: return "-";
    }
    // Reached only for a system value outside the three named ones.
    return "";
}

} // namespace vuvu
