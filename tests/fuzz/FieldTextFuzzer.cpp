// Arbitrary bytes as the text of one field through its change handler, then a query.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FormInvariants.h"

using namespace vuvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    MemoryDialog dialog;
    if (data[0] & 0x80)
        dialog.SetDoubleName(false);
    dialog.Type(TextControlOf(g_CharacterFields[data[0] % 3]),
                std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    std::string fault = CheckFormInvariants(dialog);
    if (fault.empty())
        fault = QueryAndCheck(dialog);
    if (!fault.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
