#include "Syllable.h"

#include <cstring>
#include <string>

namespace vuvu {

namespace {

// GBK A8A1 to A8B8: ā á ǎ à ē é ě è ī í ǐ ì ō ó ǒ ò ū ú ǔ ù ǖ ǘ ǚ ǜ, then A8B9 ü.
constexpr char kMarkedBase[] = "aeiouv";

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The final as written after y or w, or after j, q, x where u stands for ü, in its full form.
std::string FullFinal(const std::string& initial, std::string rest)
{
    if ((initial == "j" || initial == "q" || initial == "x") && StartsWith(rest, "u"))
        rest[0] = 'v';
    if (initial == "y") {
        if (StartsWith(rest, "u"))
            rest[0] = 'v';
        else if (!StartsWith(rest, "i"))
            rest.insert(rest.begin(), 'i');
        return rest;
    }
    if (initial == "w") {
        if (!StartsWith(rest, "u"))
            rest.insert(rest.begin(), 'u');
        return rest;
    }
    if (!initial.empty()) {
        if (rest == "iu")
            return "iou";
        if (rest == "ui")
            return "uei";
        if (rest == "un")
            return "uen";
    }
    return rest;
}

} // namespace

Syllable ParseSyllable(std::string_view gbkReading)
{
    Syllable syllable;
    std::string plain;
    for (std::size_t i = 0; i < gbkReading.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(gbkReading[i]);
        if (c == 0xA8 && i + 1 < gbkReading.size()) {
            int code = static_cast<unsigned char>(gbkReading[++i]) - 0xA1;
            if (code >= 0 && code < 24) {
                plain += kMarkedBase[code / 4];
                syllable.tone = code % 4 + 1;
            } else if (code == 24) {
                plain += 'v';
            }
        } else if (c >= 'a' && c <= 'z') {
            plain += static_cast<char>(c);
        }
    }
    std::string initial;
    for (const char* two : {"zh", "ch", "sh"})
        if (StartsWith(plain, two))
            initial = two;
    if (initial.empty() && !plain.empty() && std::strchr("bpmfdtnlgkhjqxrzcsyw", plain[0]))
        initial = plain.substr(0, 1);
    std::string final = FullFinal(initial, plain.substr(initial.size()));
    // y and w only spell a final that has no initial consonant.
    if (initial != "y" && initial != "w")
        initial.copy(syllable.initial, sizeof syllable.initial - 1);
    final.copy(syllable.final, sizeof syllable.final - 1);
    return syllable;
}

const char* ToneClass(int tone) { return IsLevelTone(tone) ? "平" : IsObliqueTone(tone) ? "仄" : "轻"; }

} // namespace vuvu
