// The footer is read whole, and the result box shows when it has the keyboard focus.
#include <QFontMetricsF>
#include <QImage>

#include "DialogFixture.h"

namespace {

TEST_F(DialogTest, TheWholeFooterFitsItsControl)
{
    auto* footer = Widget<QLabel>(IDC_FOOTER);
    ASSERT_TRUE(footer->text().endsWith(U(u"仅供感兴趣的人士以作参考")));
    ASSERT_TRUE(footer->text().startsWith(U(u"问题提交:")));
    // Measured as the label draws it, on its own screen's scale (the suite also runs at 2×).
    QFontMetricsF metrics(footer->font(), footer);
    EXPECT_LE(metrics.horizontalAdvance(footer->text()), footer->contentsRect().width())
        << "at a device pixel ratio of " << footer->devicePixelRatioF();
    EXPECT_FALSE(footer->wordWrap());
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(footer->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
}

// The pixels that differ between two pictures of one size, within `area`.
int DifferingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

TEST_F(DialogTest, TheResultBoxShowsItsFocusFrameAndCaret)
{
    int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a steady caret, so that a picture holds it
    auto* result = Widget<QPlainTextEdit>(IDC_RESULT);
    Click(IDC_QUERY);
    QImage unfocused = result->grab().toImage();

    Widget(IDC_DOUBLE_NAME)->setFocus();
    Press(Widget(IDC_DOUBLE_NAME), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), result) << "Tab after 复名 reaches the result box";
    QImage focused = result->grab().toImage();
    SaveScreenshot(Window(), "result-focused.png");

    QRect inner = result->rect().adjusted(3, 3, -3, -3);
    QRect frame = result->rect();
    int frameChanged = DifferingPixels(focused, unfocused, frame) - DifferingPixels(focused, unfocused, inner);
    EXPECT_GT(frameChanged, result->width()) << "a focus frame around the box";
    QRect caret = result->cursorRect().translated(result->viewport()->pos()).adjusted(-1, 0, 1, 0);
    EXPECT_GT(DifferingPixels(focused, unfocused, caret & inner), caret.height() / 2) << "a caret at the start";
    EXPECT_EQ(result->textCursor().position(), 0);

    // The keyboard moves the caret, as in the other edits; the text stays as it is.
    Press(result, Qt::Key_Down);
    EXPECT_GT(result->textCursor().position(), 0);
    EXPECT_TRUE(result->isReadOnly());
    QApplication::setCursorFlashTime(flashTime);
}

} // namespace
