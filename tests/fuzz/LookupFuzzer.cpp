// FindEntry and DescribeEntry with arbitrary keys, against a plain search of the text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "StrokeDict.h"

using namespace vuvu;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The start of the token of a two-byte key, found the plain way.
const char* PlainFind(const char* key)
{
    std::string_view text = StrokeDictText();
    // The needle is the key's two bytes then '(', and a match counts only at the text's start or
    // after a space or newline.
    char needle[3] = {key[0], key[1], '('};
    for (std::size_t at = text.find(std::string_view(needle, 3)); at != std::string_view::npos;
         at = text.find(std::string_view(needle, 3), at + 1))
        if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n')
            return text.data() + at;
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* key = reinterpret_cast<const char*>(data);
    const char* hit = FindEntry(key, size);
    unsigned char lead = size > 0 ? data[0] : 0, trail = size > 1 ? data[1] : 0;
    // Only a two-byte key shaped like GBK may be found: lead 0x81–0xFE, trail 0x40–0xFE but not
    // 0x7F; any other input must miss.
    bool character = size == 2 && lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
    if (!character) {
        if (hit)
            Fail("found a text that is not one two-byte character");
        return 0;
    }
    // FindEntry must give the very pointer into the text that the plain search gives, null
    // included.
    if (hit != PlainFind(key))
        Fail("FindEntry disagrees with a plain search");
    if (!hit)
        return 0;
    char description[kDescriptionBufferSize];
    // Starting at -1 makes a count that DescribeEntry leaves unset fail the check below.
    int strokes = -1;
    DescribeEntry(description, hit, strokes);
    if (strokes < 1 || strokes > 30)
        Fail("a dictionary character without a count from 1 to 30");
    // The description must end with a NUL inside the buffer and start with the key's two bytes.
    if (std::memchr(description, '\0', sizeof description) == nullptr || std::strncmp(description, key, 2) != 0)
        Fail("the description is not the character's");
    return 0;
}
