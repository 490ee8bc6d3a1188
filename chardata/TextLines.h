#pragma once
// The built-in texts are read a line at a time, in place.
#include <cstddef>
#include <string_view>

namespace vuvu {

// Calls visit(line) for each line of `text` without its LF; a last line without one counts too.
template <typename Visit> void ForEachTextLine(std::string_view text, Visit visit)
{
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        visit(text.substr(at, end - at));
        at = end + 1;
    }
}

} // namespace vuvu
