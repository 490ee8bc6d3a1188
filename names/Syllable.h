#pragma once
// One reading with its tone mark (GBK, as the tones text writes it: "xíng"), taken apart into
// its tone, initial and final, for the tone pattern and the sound marks of a name.
#include <cstddef>
#include <string_view>

namespace vuvu {

struct Syllable {
    int tone = 0;         // 1 to 4; 0 for the neutral tone (no mark)
    char initial[3] = {}; // zh, b …; empty for a syllable without an initial consonant (an, yi, wu)
    char final[8] = {};   // the final in its full form, ü as v: xíng ing, yǒu iou, wèi uei, jūn vn
    bool operator==(const Syllable&) const = default;
};

Syllable ParseSyllable(std::string_view gbkReading);

// 平 for tones 1 and 2, 仄 for 3 and 4, 轻 for the neutral tone.
const char* ToneClass(int tone);
inline bool IsLevelTone(int tone) { return tone == 1 || tone == 2; }
inline bool IsObliqueTone(int tone) { return tone == 3 || tone == 4; }

} // namespace vuvu
