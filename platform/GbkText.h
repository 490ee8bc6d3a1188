#pragma once
// Conversion between the system's GBK texts and Unicode, the only place where it happens.
// A character that GBK cannot hold becomes "?", as the Windows conversion makes it.
#include <optional>
#include <string>
#include <string_view>

// nullopt when `utf8` is not valid UTF-8.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

std::string Utf16ToGbk(std::u16string_view utf16);
std::u16string GbkToUtf16(std::string_view gbk);
