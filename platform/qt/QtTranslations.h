#pragma once
// Qt's own texts (the edit controls' context menus: 撤消, 复制, 粘贴, 全选 …) in the user's language.
#include <QLocale>

// Installs Qt's translation for `locale`, or the Chinese (zh_CN) one when Qt has none for that
// language, in place of the one installed before. False when neither is installed on the system.
bool InstallQtTranslations(const QLocale& locale);
