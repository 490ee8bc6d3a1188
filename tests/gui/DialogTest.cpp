/*
 * Drives one CNamingDlg at a time the way a person would, and checks what it shows. The fixture's
 * SetUp creates a new dialog for every TEST_F, so within a test each step builds on the state the
 * earlier steps left: the sample name 孙行者, the double-name box checked, and whatever text the
 * result box holds. Checks read the controls through the fixture's Text and Gbk, and the form
 * through Form(). The NamingApp test instead runs the application's InitInstance. A zero-delay
 * timer acts from inside the modal loop, checks the dialog and closes it with Escape so that
 * InitInstance can return.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "CNamingApp.h"
#include "DialogFixture.h"
#include "HelpText.h"
#include "ReportBuffer.h"

using namespace vuvu;

namespace {

// Returns the colour a widget draws its text in, from the palette role it uses. Line edits and
// plain text edits use Text, push buttons ButtonText, and everything else, labels and the check
// box included, WindowText. Only the Active group is read, so the answer does not depend on
// whether the window is active when the test runs.
QColor TextColour(QWidget* w)
{
    QPalette::ColorRole role = QPalette::WindowText;
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        role = QPalette::Text;
    else if (qobject_cast<QPushButton*>(w))
        role = QPalette::ButtonText;
    return w->palette().color(QPalette::Active, role);
}

TEST_F(DialogTest, OpensWithTheSampleNameCentredAndFocused)
{
    QWidget* window = Window();
    EXPECT_EQ(window->windowTitle(), U(u"取名"));
    EXPECT_TRUE(Widget<QCheckBox>(IDC_DOUBLE_NAME)->isChecked());
    EXPECT_TRUE(m_dialog->Form().m_bDoubleName);
    EXPECT_TRUE(Edit(IDC_GIVEN2)->isEnabled());
    EXPECT_EQ(Text(IDC_SURNAME), U(u"孙"));
    EXPECT_EQ(Text(IDC_GIVEN1), U(u"行"));
    EXPECT_EQ(Text(IDC_GIVEN2), U(u"者"));
    EXPECT_EQ(Text(IDC_SURNAME_INFO), U(u"孙(金)(sun) 10笔"));
    EXPECT_EQ(Text(IDC_GIVEN1_INFO), U(u"行(水)(xing) 6笔"));
    EXPECT_EQ(Text(IDC_GIVEN2_INFO), U(u"者(火)(zhe) 10笔"));
    EXPECT_EQ(Text(IDC_RESULT), QString());
    EXPECT_EQ(QApplication::focusWidget(), Edit(IDC_SURNAME));
    EXPECT_FALSE(window->windowIcon().isNull());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "no sizing border";

    QRect screen = window->screen()->availableGeometry();
    QPoint centre = window->frameGeometry().center();
    // A tolerance of 2 pixels absorbs the rounding when the free space on a side is odd.
    EXPECT_LE(std::abs(centre.x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(centre.y() - screen.center().y()), 2);
    SaveScreenshot(window, "opened.png");
}

TEST_F(DialogTest, LaysOutTheControlsInDialogUnitsOfItsFont)
{
    QFontMetrics metrics(Window()->font());
    // Average character width, rounded: the 52 letters' advance is divided by 26, giving twice the
    // average, and (n+1)/2 rounds that. For an advance of 364, 364/26 = 14 and (14+1)/2 = 7.
    int baseX =
        (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) /
        2;
    int baseY = metrics.height();
    // Converts dialog units to pixels, rounded to nearest. x uses 4 units per base and y uses 8:
    // with baseX 7, x = 11 gives (77+2)/4 = 19. With baseY 16, y = 20 gives (320+4)/8 = 40.
    auto px = [&](int du, int base, int units) { return (du * base + units / 2) / units; };
    struct Case {
        int id;
        int x, y, cx, cy;
    };
    const Case cases[] = {
        {IDC_SURNAME, 11, 20, 49, 15}, {IDC_RESULT, 7, 111, 401, 238},     {IDC_QUERY, 253, 83, 50, 14},
        {IDC_FOOTER, 7, 354, 401, 11}, {IDC_HELP_BUTTON, 321, 83, 51, 13},
    };
    for (const Case& c : cases) {
        QRect expected(px(c.x, baseX, 4), px(c.y, baseY, 8), px(c.cx, baseX, 4), px(c.cy, baseY, 8));
        EXPECT_EQ(Widget(c.id)->geometry(), expected) << c.id;
    }
    EXPECT_EQ(Window()->size(), QSize(px(415, baseX, 4), px(366, baseY, 8)));
    EXPECT_EQ(QFontInfo(Window()->font()).family(), QStringLiteral("AR PL UMing CN"));
}

TEST_F(DialogTest, TabVisitsTheTabStopsInTemplateOrder)
{
    const int order[] = {IDC_SURNAME, IDC_GIVEN1,       IDC_GIVEN2,      IDC_DOUBLE_NAME, IDC_RESULT,
                         IDC_QUERY,   IDC_SURNAME_INFO, IDC_GIVEN1_INFO, IDC_GIVEN2_INFO, IDC_HELP_BUTTON};
    // Stops one short of the end, because the last Tab press already lands on the final entry. The
    // ASSERT reports the index at which the order first goes wrong and stops there.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), Widget(order[i])) << i;
        Press(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDC_HELP_BUTTON));
}

TEST_F(DialogTest, DescribesOrRefusesWhatIsTypedBesideEachField)
{
    struct Case {
        int field, info;
        QString typed;
        bool viaInputMethod;
        QString info_text;
        QString field_after;
    };
    const Case cases[] = {
        {IDC_SURNAME, IDC_SURNAME_INFO, U(u"张"), true, U(u"张(火)(zhang) 11笔"), U(u"张")},
        {IDC_SURNAME, IDC_SURNAME_INFO, QStringLiteral("a"), false, U(u"请转为中文输入法"), QString()},
        {IDC_GIVEN1, IDC_GIVEN1_INFO, QStringLiteral("7"), false, U(u"请正确输入汉字"), QString()},
        {IDC_GIVEN2, IDC_GIVEN2_INFO, U(u"龍"), true, U(u"请输入常用汉字"), QString()},
        {IDC_GIVEN2, IDC_GIVEN2_INFO, U(u"😀"), true, U(u"请正确输入汉字"), QString()},
    };
    for (const Case& c : cases) {
        // Chinese text is committed as an input method would. Latin letters and digits are typed
        // key by key, and TypeKeys empties the field first.
        if (c.viaInputMethod) {
            // Commit inserts at the caret and leaves the old text, so the field is cleared first
            // to hold only the new character.
            Edit(c.field)->clear();
            Commit(c.field, c.typed);
        } else {
            TypeKeys(c.field, c.typed);
        }
        EXPECT_EQ(Text(c.info), c.info_text) << c.typed.toStdString();
        EXPECT_EQ(Text(c.field), c.field_after) << c.typed.toStdString();
    }
}

// The caret is moved to the end without a selection, so the commit appends and gives the two
// characters 行者. That is too long, and the stroke count drops to 0. One Backspace restores 行 with
// 6 strokes, and a second leaves the field empty.
TEST_F(DialogTest, ASecondCharacterIsTooLongAndDeletingOneAcceptsAgain)
{
    QLineEdit* given1 = Edit(IDC_GIVEN1);
    given1->setFocus();
    given1->end(false);
    Commit(IDC_GIVEN1, U(u"者"));
    EXPECT_EQ(Text(IDC_GIVEN1), U(u"行者"));
    EXPECT_EQ(Text(IDC_GIVEN1_INFO), U(u"长度异常"));
    EXPECT_EQ(m_dialog->Form().m_nGiven1Strokes, 0);
    Press(given1, Qt::Key_Backspace);
    EXPECT_EQ(Text(IDC_GIVEN1_INFO), U(u"行(水)(xing) 6笔"));
    EXPECT_EQ(m_dialog->Form().m_nGiven1Strokes, 6);
    Press(given1, Qt::Key_Backspace);
    EXPECT_EQ(Text(IDC_GIVEN1_INFO), U(u"未取"));
}

// A refused key leaves the field empty, but the info box keeps the refusal rather than the message
// for an empty field.
TEST_F(DialogTest, ARefusedFieldKeepsItsMessageNotTheEmptyText)
{
    TypeKeys(IDC_SURNAME, QStringLiteral("x"));
    EXPECT_EQ(Text(IDC_SURNAME), QString());
    EXPECT_EQ(Text(IDC_SURNAME_INFO), U(u"请转为中文输入法"));
}

TEST_F(DialogTest, QueryKeepsTheCaretAndSelectionOfTheFields)
{
    QLineEdit* surname = Edit(IDC_SURNAME);
    QLineEdit* given1 = Edit(IDC_GIVEN1);
    surname->setCursorPosition(0);
    given1->selectAll();
    Click(IDC_QUERY);
    EXPECT_TRUE(Text(IDC_RESULT).startsWith(U(u"孙(常用字)+行(常用字)+者(常用字)\n")));
    EXPECT_EQ(surname->cursorPosition(), 0);
    EXPECT_EQ(given1->selectedText(), U(u"行"));
    // Gbk reads the result box as GBK with CR LF line breaks, so it can be compared byte for byte
    // with the form's result string.
    EXPECT_EQ(Gbk(IDC_RESULT), m_dialog->Form().m_strResult.Bytes()) << "CR LF survive the result box";
}

TEST_F(DialogTest, DoubleNameBoxEnablesAndDisablesTheSecondField)
{
    // Emptying the second field before unchecking the box shows 未取 is replaced by 单名 and comes
    // back when the box is checked again.
    Edit(IDC_GIVEN2)->clear();
    EXPECT_EQ(Text(IDC_GIVEN2_INFO), U(u"未取"));
    Click(IDC_DOUBLE_NAME);
    EXPECT_FALSE(Edit(IDC_GIVEN2)->isEnabled());
    EXPECT_FALSE(m_dialog->Form().m_bDoubleName);
    EXPECT_EQ(Text(IDC_GIVEN2_INFO), U(u"单名"));
    Click(IDC_QUERY);
    EXPECT_TRUE(Text(IDC_RESULT).startsWith(U(u"孙(常用字)+行(常用字)\n")));
    Click(IDC_DOUBLE_NAME);
    EXPECT_TRUE(Edit(IDC_GIVEN2)->isEnabled());
    EXPECT_EQ(Text(IDC_GIVEN2_INFO), U(u"未取"));
    Click(IDC_QUERY);
    // With the second field still empty after re-enabling it, a query lists candidates for the
    // second character instead of judging a full name.
    EXPECT_TRUE(Text(IDC_RESULT).startsWith(U(u"名<第二个字>可用字如下:\n\n2 人格[大吉]")));
    SaveScreenshot(Window(), "candidates.png");
}

TEST_F(DialogTest, EnterChangesNothingAndKeepsTheWindowOpen)
{
    // Both the main Return key and the keypad Enter are tried, from two different fields.
    Press(Edit(IDC_GIVEN1), Qt::Key_Return);
    Press(Edit(IDC_SURNAME), Qt::Key_Enter);
    EXPECT_TRUE(m_dialog->IsOpen());
    EXPECT_EQ(Text(IDC_RESULT), QString());
    EXPECT_EQ(Text(IDC_SURNAME), U(u"孙"));
}

TEST_F(DialogTest, EscapeAndTheCloseBoxCloseTheWindow)
{
    Press(Edit(IDC_SURNAME), Qt::Key_Escape);
    EXPECT_FALSE(m_dialog->IsOpen());
    EXPECT_EQ(m_dialog->GetResult(), IDCANCEL);

    // A second dialog is needed because the fixture's dialog is already closed by Escape. Closing
    // through the widget stands in for the close box and must also give IDCANCEL.
    CNamingDlg second;
    ASSERT_TRUE(second.Create());
    reinterpret_cast<QWidget*>(second.GetSafeHwnd())->close();
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(second.GetResult(), IDCANCEL);
}

TEST_F(DialogTest, HelpReplacesTheResultAndAQueryReplacesTheHelp)
{
    Click(IDC_QUERY);
    Click(IDC_HELP_BUTTON);
    EXPECT_EQ(Gbk(IDC_RESULT), g_szHelpText);
    Click(IDC_QUERY);
    EXPECT_TRUE(Text(IDC_RESULT).startsWith(U(u"孙(常用字)")));
    // After the query replaces the help text, ReportBuffer is expected to report nothing
    // outstanding.
    EXPECT_EQ(ReportBuffer::Outstanding(), 0);
}

TEST_F(DialogTest, GivesEachControlItsTextColourAndTheTitleItsFont)
{
    Window()->grab(); // draws every control once
    QApplication::processEvents();
    const QColor red(255, 0, 0), magenta(255, 0, 255), blue(0, 0, 255), black(0, 0, 0), green(0, 127, 0);
    struct Case {
        int id;
        QColor colour;
    };
    const Case cases[] = {
        {IDC_TITLE, red},         {IDC_VERSION, magenta},   {IDC_SURNAME_LABEL, blue}, {IDC_GIVEN1_LABEL, blue},
        {IDC_GIVEN2_LABEL, blue}, {IDC_SCOPE_NOTE, black},  {IDC_FOOTER, black},       {IDC_SURNAME, black},
        {IDC_GIVEN1, black},      {IDC_GIVEN2, black},      {IDC_RESULT, green},       {IDC_SURNAME_INFO, green},
        {IDC_GIVEN1_INFO, green}, {IDC_GIVEN2_INFO, green}, {IDC_DOUBLE_NAME, green},  {IDC_QUERY, green},
        {IDC_HELP_BUTTON, green},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextColour(Widget(c.id)), c.colour) << c.id;
    // Exactly one label reading 必填 is expected, and it is green.
    int required = 0;
    for (QLabel* label : Window()->findChildren<QLabel*>()) {
        if (label->text() == U(u"必填")) {
            EXPECT_EQ(TextColour(label), green);
            ++required;
        }
    }
    EXPECT_EQ(required, 1);

    QFont title = Widget(IDC_TITLE)->font();
    // A pixel height of 40 ±1 and weight 600 are what the title font is expected to resolve to.
    EXPECT_NEAR(QFontMetrics(title).height(), 40, 1);
    EXPECT_EQ(title.weight(), 600);
    EXPECT_EQ(QFontInfo(title).family(), QStringLiteral("Liberation Sans"));
}

TEST_F(DialogTest, PaintsTheIconCentredWhileMinimised)
{
    QWidget* window = Window();
    window->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(m_dialog->IsIconic());
    // The dialog's own painting, without its controls.
    QPixmap picture(window->size());
    picture.fill(Qt::transparent);
    // Rendering only the window background leaves out the child controls, so any red comes from
    // the dialog's own painting.
    window->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QImage image = picture.toImage();
    // A 32×32 square centred in the window, rounding up when the spare space is odd. For a width
    // of 623, the left edge is (623-32+1)/2 = 296.
    QRect icon((window->width() - 32 + 1) / 2, (window->height() - 32 + 1) / 2, 32, 32);
    int redInside = 0, redOutside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++(icon.contains(x, y) ? redInside : redOutside);
        }
    }
    // More than 200 strongly red pixels inside the square and none outside means the icon is drawn
    // there and nowhere else.
    EXPECT_GT(redInside, 200) << "the seal is drawn in the middle";
    EXPECT_EQ(redOutside, 0);
    window->showNormal();
}

TEST(NamingApp, RunsTheDialogModallyAndEndsWhenItCloses)
{
    auto* app = static_cast<CNamingApp*>(AfxGetApp());
    bool sawModalDialog = false;
    // The zero-delay timer fires only once InitInstance's modal loop is running. At that point it
    // records whether the visible 取名 window is modal and whether m_pMainWnd is set, then presses
    // Escape to end the loop.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == QString::fromUtf16(u"取名")) {
                sawModalDialog = window->isModal() && app->m_pMainWnd != nullptr;
                QTest::keyClick(window, Qt::Key_Escape);
            }
        }
    });
    // InitInstance returns FALSE after the dialog closes, so the program ends instead of entering
    // a message loop. m_pMainWnd must be cleared again by then.
    EXPECT_EQ(app->InitInstance(), FALSE);
    EXPECT_TRUE(sawModalDialog);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

} // namespace
