// F1, the standard help command, shows the same help as 帮助.
#include <QTimer>

#include "CWinApp.h"
#include "DialogFixture.h"
#include "HelpText.h"

using namespace vuvu;

namespace {

TEST_F(DialogTest, F1ShowsTheHelpTextWhereverTheFocusIs)
{
    // Every focus place is tried in turn. The query first makes the result box hold something
    // other than the help, so F1 must be what brings the help back.
    AfxGetApp()->m_pMainWnd = m_dialog.get(); // as the application's start makes it
    const int focused[] = {IDC_SURNAME, IDC_GIVEN2, IDC_RESULT, IDC_QUERY, IDC_DOUBLE_NAME, IDC_GIVEN1_INFO};
    for (int id : focused) {
        Click(IDC_QUERY);
        ASSERT_NE(Gbk(IDC_RESULT), g_szHelpText);
        Widget(id)->setFocus();
        Press(Widget(id), Qt::Key_F1);
        EXPECT_EQ(Gbk(IDC_RESULT), g_szHelpText) << id;
        EXPECT_EQ(Text(IDC_SURNAME), U(u"孙")) << "the fields stay";
        EXPECT_EQ(QApplication::focusWidget(), Widget(id)) << "the focus stays";
    }
    // Cleared so the application object does not keep pointing at the fixture's dialog, which
    // TearDown destroys.
    AfxGetApp()->m_pMainWnd = nullptr;
}

TEST(NamingApp, F1InTheRunningProgramShowsTheHelp)
{
    CWinApp* app = AfxGetApp();
    QString shown;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->windowTitle() != QString::fromUtf16(u"取名"))
                continue;
            // F1 goes to the dialog's focused control when there is one, else to the window
            // itself. The result box is read before Escape closes it.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
            if (auto* result = window->findChild<QPlainTextEdit*>())
                shown = result->toPlainText();
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(app->InitInstance(), FALSE);
    // The result box holds LF line breaks, while the help text uses CR LF. The breaks are
    // converted and the text turned into GBK before the comparison.
    EXPECT_EQ(GbkFromQString(shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"))), g_szHelpText);
}

} // namespace
