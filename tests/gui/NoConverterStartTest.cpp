// The program started where the GBK converters are missing: a message box says which, and the
// program ends with a failure instead of showing a dialog of empty texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "CNamingApp.h"
#include "GbkText.h"

namespace {

QString g_shownMessage;
bool g_dialogShown = false;

// Answers whatever window the start opens: the message box is read and closed, a dialog noted.
void WatchWindows()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            g_shownMessage = box->text();
            box->done(QMessageBox::Ok);
        } else if (modal) {
            g_dialogShown = true;
            modal->close();
        }
    });
    timer->start(10);
}

TEST(NoConverterStart, AMessageBoxNamesTheConverterAndTheProgramFails)
{
    std::string missing = MissingConverter();
    ASSERT_FALSE(missing.empty());
    qAddPreRoutine(WatchWindows);
    CNamingApp app;
    char name[] = "vuvuvive";
    char* argv[] = {name, nullptr};
    int exitCode = AfxWinMain(1, argv);
    EXPECT_NE(exitCode, 0);
    EXPECT_EQ(g_shownMessage.toStdString(), MissingConverterMessage(missing));
    EXPECT_FALSE(g_dialogShown);
}

} // namespace
