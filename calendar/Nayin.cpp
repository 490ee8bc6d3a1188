#include "Nayin.h"

namespace vuvu {

// The n of n ≡ stem (mod 10) and n ≡ branch (mod 12): 6·stem − 5·branch, modulo 60.
int SexagenaryIndex(const Pillar& pillar) { return ((6 * pillar.stem - 5 * pillar.branch) % 60 + 60) % 60; }

int NayinOf(const Pillar& pillar) { return SexagenaryIndex(pillar) / 2; }

} // namespace vuvu
