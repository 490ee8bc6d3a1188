// Arbitrary sequences of user actions: type, clear, 复名, 查询, 帮助.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FormInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryDialog dialog;
    std::string fault = RunActions(dialog, data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
