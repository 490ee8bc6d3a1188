// GbkText.h for the web build: the conversions over the tables, which need no converter.
#include "GbkText.h"

#include "TableText.h"

std::string MissingConverter() { return ""; }

std::string MissingConverterMessage(const std::string& converter)
{
    return "no GBK converter: cannot convert from " + converter;
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) { return vuvu::gbk_table::Utf8ToGbk(utf8); }
std::string GbkToUtf8(std::string_view gbk) { return vuvu::gbk_table::GbkToUtf8(gbk); }
std::string Utf16ToGbk(std::u16string_view utf16) { return vuvu::gbk_table::Utf16ToGbk(utf16); }
std::u16string GbkToUtf16(std::string_view gbk) { return vuvu::gbk_table::GbkToUtf16(gbk); }
