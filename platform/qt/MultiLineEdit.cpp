#include "MultiLineEdit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void MultiLineEdit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
    // A read-only Qt text edit has no caret; a Windows one keeps it, and the keys move it.
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool MultiLineEdit::event(QEvent* event)
{
    bool handled = QPlainTextEdit::event(event);
    // The scroll area's own paint is its frame; the text is painted in the viewport.
    if (event->type() == QEvent::Paint && hasFocus() && frameShape() != QFrame::NoFrame) {
        QPainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = frameRect();
        option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
        option.midLineWidth = 0;
        option.state |= QStyle::State_HasFocus | QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
    }
    return handled;
}
