#pragma once
// GBK text to UTF-8 for large outputs: each character is converted once, by GbkToUtf8, and
// remembered, so that a long run of rows costs a table lookup per character.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vuvu {

class Utf8Output {
public:
    Utf8Output();

    // Appends the UTF-8 of `gbk` to `out`, exactly as GbkToUtf8 would convert it.
    void Append(std::string& out, std::string_view gbk);

private:
    std::vector<std::string> m_pairs; // per two-byte code, once converted
    std::vector<bool> m_known;
    std::array<std::string, 128> m_high; // single bytes from 0x80, once converted
    std::array<bool, 128> m_highKnown{};
};

} // namespace vuvu
