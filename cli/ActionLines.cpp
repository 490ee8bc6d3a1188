/*
 * Reads one action line straight from the stream buffer, so that every ending (LF, CR LF or a lone
 * CR) is recognised.
 */
#include "ActionLines.h"

#include <istream>

namespace vuvu {

bool ReadActionLine(std::istream& in, std::string& line)
{
    line.clear();
    std::istream::sentry ready(in, true);
    if (!ready)
        return false;
    std::streambuf& buffer = *in.rdbuf();
    using Traits = std::streambuf::traits_type;
    for (;;) {
        int c = buffer.sbumpc();
        if (c == Traits::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without an ending still counts; an empty remainder ends the input.
            return !line.empty();
        }
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (buffer.sgetc() == '\n')
                buffer.sbumpc();
            return true;
        }
        line += Traits::to_char_type(c);
    }
}

} // namespace vuvu
