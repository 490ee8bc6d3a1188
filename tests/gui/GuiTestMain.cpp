// The dialog's tests run on Qt's offscreen platform, with the application object of the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "CNamingApp.h"
#include "QtTranslations.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A Chinese user's system, whatever the machine's own language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    qputenv("LANG", "zh_CN.UTF-8");
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    InstallQtTranslations(QLocale::system()); // as the program's start does
    CNamingApp app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
