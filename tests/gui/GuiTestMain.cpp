// The dialog's tests run on Qt's offscreen platform, with the application object of the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "CNamingApp.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AfxInstallFontSubstitutes();
    QApplication application(argc, argv);
    CNamingApp app;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
