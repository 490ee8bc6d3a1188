// What the controls show of the texts the program writes into them: a new text from its start,
// and a text a control already holds left where the reader left it.
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextCursor>

#include "DialogFixture.h"

namespace {

// The caret position at the left edge of a line edit as it was last drawn: 0 when the text is
// shown from its start.
int FirstShownPosition(QLineEdit* edit)
{
    edit->grab(); // the scroll of a line edit is settled when it is drawn
    return edit->cursorPositionAt(QPoint(0, edit->height() / 2));
}

struct ReadingPlace {
    int scroll;
    int position;
    int anchor;
    friend bool operator==(const ReadingPlace&, const ReadingPlace&) = default;
};

ReadingPlace PlaceIn(QPlainTextEdit* box)
{
    return {box->verticalScrollBar()->value(), box->textCursor().position(), box->textCursor().anchor()};
}

std::ostream& operator<<(std::ostream& out, const ReadingPlace& place)
{
    return out << "scroll " << place.scroll << ", caret " << place.position << ", anchor " << place.anchor;
}

// Scrolls the result box to the middle of its text and selects a few characters there, as a
// reader going down the list does.
ReadingPlace ReadDownTo(QPlainTextEdit* box)
{
    QScrollBar* bar = box->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "the list is longer than its box";
    bar->setValue(bar->maximum() / 2);
    QTextCursor cursor = box->cursorForPosition(QPoint(10, box->viewport()->height() / 2));
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    box->setTextCursor(cursor);
    return PlaceIn(box);
}

TEST_F(DialogTest, ADescriptionLongerThanItsBoxIsShownFromTheCharacter)
{
    struct Case {
        int field, info;
        const char16_t* character;
        const char16_t* description;
    };
    const Case cases[] = {
        {IDC_SURNAME, IDC_SURNAME_INFO, u"长", u"长(火)(zhang、chang) 8笔"},
        {IDC_GIVEN1, IDC_GIVEN1_INFO, u"藏", u"藏("},
        {IDC_GIVEN2, IDC_GIVEN2_INFO, u"重", u"重("},
    };
    for (const Case& c : cases) {
        Edit(c.field)->clear();
        Commit(c.field, U(c.character));
        QLineEdit* info = Edit(c.info);
        ASSERT_TRUE(Text(c.info).startsWith(U(c.description))) << Text(c.info).toStdString();
        EXPECT_GT(QFontMetrics(info->font()).horizontalAdvance(Text(c.info)), info->width())
            << "the case needs a description wider than its box";
        EXPECT_EQ(info->cursorPosition(), 0) << Text(c.info).toStdString();
        EXPECT_EQ(FirstShownPosition(info), 0) << Text(c.info).toStdString();
        // The character typed is typing: the caret stays after it.
        EXPECT_EQ(Edit(c.field)->cursorPosition(), 1);
    }
    SaveScreenshot(Window(), "long-description.png");
}

TEST_F(DialogTest, AResultIsShownFromItsTopAndAHelpTextToo)
{
    QPlainTextEdit* result = Widget<QPlainTextEdit>(IDC_RESULT);
    Edit(IDC_GIVEN1)->clear();
    Edit(IDC_GIVEN2)->clear();
    Click(IDC_QUERY); // the surname-only list, the longest
    ReadDownTo(result);
    Click(IDC_HELP_BUTTON);
    EXPECT_EQ(PlaceIn(result), (ReadingPlace{0, 0, 0}));
    Click(IDC_QUERY);
    EXPECT_EQ(PlaceIn(result), (ReadingPlace{0, 0, 0}));
}

TEST_F(DialogTest, TypingKeepsTheReadersPlaceInTheList)
{
    QPlainTextEdit* result = Widget<QPlainTextEdit>(IDC_RESULT);
    Edit(IDC_GIVEN2)->clear();
    Click(IDC_QUERY); // the second-character list of 孙行
    const std::string list = Gbk(IDC_RESULT);
    ASSERT_GE(list.size(), 256u) << "a text the exchange always rewrites";
    ReadingPlace place = ReadDownTo(result);
    // Each handler writes the whole form back; the list is written with the text it holds.
    TypeKeys(IDC_SURNAME, QString());
    Commit(IDC_SURNAME, U(u"李"));
    Commit(IDC_GIVEN2, U(u"长"));
    EXPECT_EQ(Gbk(IDC_RESULT), list);
    EXPECT_EQ(PlaceIn(result), place);
    SaveScreenshot(Window(), "list-after-typing.png");

    Click(IDC_QUERY); // a new text: 李行长
    EXPECT_NE(Gbk(IDC_RESULT), list);
    EXPECT_EQ(PlaceIn(result), (ReadingPlace{0, 0, 0}));
}

TEST_F(DialogTest, ALongFieldKeepsItsCaretThroughTheWriteBack)
{
    QLineEdit* surname = Edit(IDC_SURNAME);
    QString pasted;
    while (pasted.size() < 200)
        pasted += U(u"孙行"); // 400 characters, 800 bytes: always rewritten by the exchange
    surname->setFocus();
    surname->selectAll();
    surname->insert(pasted);
    ASSERT_EQ(Text(IDC_SURNAME_INFO), U(u"长度异常"));
    EXPECT_EQ(surname->cursorPosition(), pasted.size()) << "the caret stays after the paste";
    surname->setCursorPosition(10);
    Commit(IDC_GIVEN1, U(u"长")); // another field's handler writes the whole form back
    EXPECT_EQ(surname->text(), pasted);
    EXPECT_EQ(surname->cursorPosition(), 10);
}

} // namespace
