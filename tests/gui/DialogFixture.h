#pragma once
// An open CNamingDlg and what a person does to it: typing, input method commits, clicks, keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include "CNamingDlg.h"
#include "QtText.h"
#include "resource.h"

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog = std::make_unique<CNamingDlg>();
        ASSERT_TRUE(m_dialog->Create());
        QApplication::processEvents();
    }
    void TearDown() override { m_dialog.reset(); }

    template <typename T = QWidget> T* Widget(int id) const
    {
        CWnd* control = m_dialog->GetDlgItem(id);
        return control ? qobject_cast<T*>(reinterpret_cast<QWidget*>(control->GetSafeHwnd())) : nullptr;
    }
    QWidget* Window() const { return reinterpret_cast<QWidget*>(m_dialog->GetSafeHwnd()); }
    QLineEdit* Edit(int id) const { return Widget<QLineEdit>(id); }
    QString Text(int id) const
    {
        if (auto* area = Widget<QPlainTextEdit>(id))
            return area->toPlainText();
        return Edit(id)->text();
    }
    // The text of a control as GBK, with the result box's line breaks as CR LF.
    std::string Gbk(int id) const
    {
        CString text;
        m_dialog->GetDlgItem(id)->GetWindowText(text);
        return std::string(text.Bytes());
    }

    // Empties a field with the keyboard, then types `utf8` key by key.
    void TypeKeys(int id, const QString& text)
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Commits `text` through the input method at the caret, as a Chinese input method does.
    void Commit(int id, const QString& text)
    {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        QInputMethodEvent preedit(QStringLiteral("x"), {});
        QApplication::sendEvent(edit, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
    void Click(int id) { QTest::mouseClick(Widget(id), Qt::LeftButton); }
    void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, key, modifiers);
    }

    static QString U(const char16_t* text) { return QString::fromUtf16(text); }

    // Saved beside the other pictures of the window, for a person to look at.
    static void SaveScreenshot(const QPixmap& picture, const char* name)
    {
        QDir().mkpath(QStringLiteral(VUVU_SCREENSHOT_DIR));
        picture.save(QStringLiteral(VUVU_SCREENSHOT_DIR "/") + QLatin1String(name));
    }
    static void SaveScreenshot(QWidget* window, const char* name) { SaveScreenshot(window->grab(), name); }

    std::unique_ptr<CNamingDlg> m_dialog;
};
