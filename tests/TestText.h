#pragma once
// Helpers to read the result texts of the tool in tests.
#include <string>
#include <vector>

// The lines of a CR LF text; a text ending in CR LF gives no empty last element.
inline std::vector<std::string> CrLfLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The candidate rows of a list: its lines that begin with a digit.
inline std::vector<std::string> CandidateRows(const std::string& list)
{
    std::vector<std::string> rows;
    for (const std::string& line : CrLfLines(list))
        if (!line.empty() && line[0] >= '0' && line[0] <= '9')
            rows.push_back(line);
    return rows;
}
