#pragma once
// The conversions of GbkText.h over the tables of GbkTable.h instead of iconv: the web build's,
// whose C library cannot encode GBK. They give what the Linux build's give, byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace vuvu::gbk_table {

std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view utf16);
std::u16string GbkToUtf16(std::string_view gbk);

} // namespace vuvu::gbk_table
