#pragma once
// How a surname is read where that is not the character's usual reading (曾 zēng, not céng):
// a name's first character is read as a surname.
#include <string_view>

namespace vuvu {

struct SurnameReading {
    const char* surname; // GBK, one or two characters
    const char* reading; // one reading per character, blank-separated: "yù chí"
};

// Every surname whose reading differs from the usual one of its characters, and a few that the
// usual reading gives only since the tones text follows the 2013 standard (罗 luó).
extern const SurnameReading g_SurnameReadings[];
extern const int g_nSurnameReadingCount;

// The readings of the surname (GBK), blank-separated, or empty when it is read as its characters
// usually are.
std::string_view SurnameReadingOf(std::string_view surname);

// The Cantonese readings (Jyutping, blank-separated) of the surname (GBK, in the dictionary's
// characters, as SurnameReadingOf takes it) where a surname is read otherwise than its characters usually are (區 au1,
// not keoi1), or empty.
std::string_view SurnameJyutpingOf(std::string_view surname);

} // namespace vuvu
