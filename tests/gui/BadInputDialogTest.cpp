// Bad input through the real dialog: input method commits and pastes into each field.
#include <QClipboard>
#include <QGuiApplication>

#include "BadInputCases.h"
#include "DialogFixture.h"
#include "FormControls.h"

using namespace vuvu;

namespace {

// For every character field and every bad-input case, the field is emptied and the text committed.
// The info box must then show the case's message, and the field must hold the text only when the
// case says it is kept. Once the loop ends, the surname's stroke count must be 0.
TEST_F(DialogTest, EachFieldRefusesOrKeepsWhatIsCommitted)
{
    for (const CharacterField& field : g_CharacterFields) {
        int id = TextControlOf(field), infoId = InfoControlOf(field);
        for (const BadInputCase& c : kBadInputCases) {
            Edit(id)->clear();
            Commit(id, QString::fromUtf16(c.text));
            QString text = QString::fromUtf16(c.text);
            EXPECT_EQ(Text(infoId), QString::fromUtf16(c.info)) << id << " <- " << text.toStdString();
            EXPECT_EQ(Text(id), c.kept ? text : QString()) << id << " <- " << text.toStdString();
        }
    }
    EXPECT_EQ(m_dialog->Form().m_nSurnameStrokes, 0);
}

TEST_F(DialogTest, PastedLineBreaksAndAMegabyteAreTooLongAtOnce)
{
    QString huge;
    // Each step adds three characters until there are at least 1<<20 = 1048576. That takes 349526
    // steps and gives 1048578 characters.
    while (huge.size() < (1 << 20))
        huge += U(u"孙a\t");
    const QString pastes[] = {U(u"孙\n行"), U(u"孙\r\n"), huge};
    for (const QString& paste : pastes) {
        QGuiApplication::clipboard()->setText(paste);
        QLineEdit* surname = Edit(IDC_SURNAME);
        surname->setFocus();
        surname->selectAll();
        Press(surname, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(IDC_SURNAME_INFO), U(u"长度异常"));
        EXPECT_FALSE(Text(IDC_SURNAME).isEmpty()) << "a text that is too long stays";
        EXPECT_EQ(m_dialog->Form().m_nSurnameStrokes, 0);
        EXPECT_EQ(Text(IDC_GIVEN1_INFO), U(u"行(水)(xing) 6笔")) << "nothing else changes";
    }
    // The query sees the last paste, the megabyte text, so its length error quotes that text's
    // start, 孙a.
    Click(IDC_QUERY);
    EXPECT_TRUE(Text(IDC_RESULT).startsWith(U(u"长度错误，请正确输入姓名的每个字：孙a")));
}

} // namespace
