#pragma once
// Helpers to read the result texts of the tool in tests.
#include <string>
#include <string_view>
#include <vector>

namespace vuvu {

// The lines of a text split at `separator`; a text ending in it gives no empty last element.
inline std::vector<std::string> SplitLines(std::string_view text, std::string_view separator)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(separator, at);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(at));
            break;
        }
        lines.emplace_back(text.substr(at, end - at));
        at = end + separator.size();
    }
    return lines;
}

inline std::vector<std::string> CrLfLines(const std::string& text) { return SplitLines(text, "\r\n"); }

// The candidate rows of a list: its lines that begin with a digit.
inline std::vector<std::string> CandidateRows(const std::string& list)
{
    std::vector<std::string> rows;
    for (const std::string& line : CrLfLines(list))
        if (!line.empty() && line[0] >= '0' && line[0] <= '9')
            rows.push_back(line);
    return rows;
}

} // namespace vuvu
