#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator>& Installed()
{
    static QPointer<QTranslator> translator;
    return translator;
}

} // namespace

bool InstallQtTranslations(const QLocale& locale)
{
    if (!QCoreApplication::instance())
        return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Every word of the window is Chinese: a language Qt has no texts for gets Chinese menus,
    // not the English of Qt's sources.
    bool loaded = translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
                  translator->load(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China),
                                   QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    delete Installed().data(); // removes it from the application
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    Installed() = translator;
    return true;
}
