#pragma once
// The system's GBK texts as Qt strings and back.
#include <QString>
#include <string>
#include <string_view>

QString QStringFromGbk(std::string_view gbk);
std::string GbkFromQString(const QString& text);
