#include "CommonChars.h"

bool IsCommonChar(const char* text, std::size_t length, std::string_view list)
{
    if (length != 2)
        return false;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        if (list[i] == text[0] && list[i + 1] == text[1])
            return true;
    }
    return false;
}
