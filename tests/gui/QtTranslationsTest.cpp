// Qt's own texts, the edit controls' context menus, in the user's language or else in Chinese.
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "DialogFixture.h"
#include "QtTranslations.h"

namespace {

// Translates QLineEdit's own Undo text through whatever translators are installed, so its result
// shows which language is active.
QString Undo() { return QCoreApplication::translate("QLineEdit", "&Undo"); }

// The texts of the context menu that a right click in `widget` opens, with a picture of the
// window and the menu over it.
QStringList ContextMenuOf(QWidget* widget, QWidget* window, QPixmap* picture)
{
    // The menu is requested at the widget's centre. Scroll areas such as QPlainTextEdit take
    // context menu events on their viewport, not on themselves.
    QPoint at(widget->width() / 2, widget->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QWidget* receiver = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        receiver = area->viewport();
    QApplication::sendEvent(receiver, &event);
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // If no popup opened, an empty list comes back and the picture is left unchanged.
    if (!menu)
        return texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0); // without its shortcut
    }
    *picture = window->grab();
    QPainter painter(picture);
    // The menu is a separate popup window, so it is grabbed on its own and painted onto the
    // window's picture at its position mapped from global coordinates.
    painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
    // Closed so the next call does not find this menu still active.
    menu->close();
    return texts;
}

TEST(QtTranslations, TheSystemsLanguageOrElseChinese)
{
    struct Case {
        QLocale locale;
        const char16_t* undo;
    };
    const Case cases[] = {
        {QLocale(QStringLiteral("zh_CN")), u"撤消(&U)"},
        {QLocale(QStringLiteral("de_DE")), u"&Rückgängig"},
        {QLocale(QStringLiteral("zh_TW")), u"復原(&U)"},
        {QLocale(QStringLiteral("sv_SE")), u"撤消(&U)"}, // Qt has no Swedish texts
        {QLocale::c(), u"撤消(&U)"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(InstallQtTranslations(c.locale)) << c.locale.name().toStdString();
        EXPECT_EQ(Undo(), QString::fromUtf16(c.undo)) << c.locale.name().toStdString();
    }
    // The system locale's translations are installed again, so the tests that follow see the same
    // texts as at start.
    InstallQtTranslations(QLocale::system());
}

TEST_F(DialogTest, ContextMenusAreChineseUnderAChineseSystem)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::Chinese) << "the test runs under LANG=zh_CN.UTF-8";
    struct Case {
        int id;
        QStringList texts;
    };
    const Case cases[] = {
        {IDC_SURNAME,
         {U(u"撤消(&U)"), U(u"重做(&R)"), U(u"剪切(&T)"), U(u"复制(&C)"), U(u"粘贴(&P)"), U(u"删除"), U(u"全选")}},
        {IDC_GIVEN1_INFO, {U(u"复制(&C)"), U(u"全选")}},
        {IDC_RESULT, {U(u"复制(&C)"), U(u"全选")}},
    };
    for (const Case& c : cases) {
        QPixmap picture;
        QStringList texts = ContextMenuOf(Widget(c.id), Window(), &picture);
        // Only containment is checked, so extra entries are allowed. The read-only info box and
        // result box are expected to offer at least copy and select all.
        for (const QString& text : c.texts)
            EXPECT_TRUE(texts.contains(text)) << c.id << ": " << texts.join(QLatin1Char('|')).toStdString();
        if (c.id == IDC_SURNAME)
            SaveScreenshot(picture, "context-menu.png");
    }
}

} // namespace
