/*
 * Converts between GBK byte strings and QString through UTF-16, whose code units match QChar's.
 */
#include "QtText.h"

#include "GbkText.h"

QString QStringFromGbk(std::string_view gbk)
{
    std::u16string utf16 = GbkToUtf16(gbk);
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

std::string GbkFromQString(const QString& text)
{
    return Utf16ToGbk(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}
