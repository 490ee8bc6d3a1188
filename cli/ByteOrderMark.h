#pragma once
// A UTF-8 text saved by Windows' Notepad, or exported for Excel, begins with a byte-order mark,
// which is no character of the text: its first line is read without it.
#include <string>

namespace vuvu {

// Drops the mark from the start of the text's first line; true when it was there.
inline bool DropByteOrderMark(std::string& firstLine)
{
    if (firstLine.compare(0, 3, "\xEF\xBB\xBF") != 0)
        return false;
    firstLine.erase(0, 3);
    return true;
}

} // namespace vuvu
