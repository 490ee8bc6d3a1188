#pragma once
// Conversion between the system's GBK texts and Unicode, the only place where it happens.
// A character that GBK cannot hold becomes "?", as the Windows conversion makes it.
#include <optional>
#include <string>
#include <string_view>

// The converter of the C library that these conversions need and that cannot be opened, as
// "FROM to TO"; empty when all can. Programs ask this once at start: without them no text can
// be shown or read, and a conversion throws std::runtime_error.
std::string MissingConverter();
// What to tell the user about a missing converter (as MissingConverter names it).
std::string MissingConverterMessage(const std::string& converter);

// nullopt when `utf8` is not valid UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

std::string Utf16ToGbk(std::u16string_view utf16);
std::u16string GbkToUtf16(std::string_view gbk);
