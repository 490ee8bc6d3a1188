/*
 * Builds a Qt dialog from a dialog template. It sets the template's font, derives base units from
 * the resolved font, and converts every dialog-unit rectangle to pixels, so the window and its
 * controls follow the template's layout. Each control kind becomes a Qt widget whose signals reach
 * the owning CDialog as notifications carrying the control's id. BindControl ties a widget to its
 * CWnd, so that before the widget paints, its text colour is asked of the dialog and put in its
 * palette. Enter, Escape, F1 and the close box also become commands.
 */
#include "DialogWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "CDialog.h"
#include "MultiLineEdit.h"
#include "QtText.h"

namespace {

// Windows' average character width of a font: the width of the 52 Latin letters, halved and rounded.
int AverageCharWidth(const QFontMetrics& metrics)
{
    // Dividing by 26 gives twice the average, truncated, and (x + 1) / 2 rounds half up. For
    // example, 312 pixels give 12 and then 6, and 338 pixels give 13 and then 7.
    int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return (width / 26 + 1) / 2;
}

int MulDiv(int number, int numerator, int denominator)
{
    long long product = static_cast<long long>(number) * numerator;
    // Rounds to the nearest integer with halves away from zero, computed in 64 bits so the product
    // cannot overflow. MulDiv(10, 96, 72) is (960 + 36) / 72 = 13, and MulDiv(-3, 5, 2) is (-15 -
    // 1) / 2 = -8.
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

UINT CtlColorOf(const ControlTemplate& t)
{
    // The category passed to the dialog's colour handler. A read-only edit asks as a static, and
    // check boxes and labels also fall to static.
    switch (t.kind) {
    case ControlKind::Edit: return (t.style & ES_READONLY) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    case ControlKind::PushButton: return CTLCOLOR_BTN;
    default: return CTLCOLOR_STATIC;
    }
}

} // namespace

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& t, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_owner(owner)
{
    setWindowTitle(QStringFromGbk(t.caption));
    QFont font(QStringFromGbk(t.fontFace));
    // Points at the 96 pixels per inch that dialog templates are laid out for; Qt scales the
    // pixels themselves on a dense screen.
    font.setPixelSize(MulDiv(t.pointSize, 96, 72));
    // Whatever the template's face, the dialog font is regular and upright.
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    setFont(font);
    // Measures this->font(), the font as resolved after setFont, not the one requested.
    QFontMetrics metrics(this->font());
    // A dialog unit is a quarter of the average character width across and an eighth of the line
    // height down.
    m_nBaseUnitX = AverageCharWidth(metrics);
    m_nBaseUnitY = metrics.height();
    setFixedSize(MapDialogRect(0, 0, t.cx, t.cy).size());
    setSizeGripEnabled(false);

    // Widgets are made in template order, which is the order ControlAt indexes. Controls with id
    // -1 are reachable only that way.
    for (std::size_t i = 0; i < t.controlCount; ++i) {
        QWidget* widget = CreateControl(t.controls[i]);
        widget->setGeometry(MapDialogRect(t.controls[i].x, t.controls[i].y, t.controls[i].cx, t.controls[i].cy));
        // Stored for BindControl, which reads it back when the control is bound.
        widget->setProperty("ctlColor", CtlColorOf(t.controls[i]));
        m_controlsInOrder.push_back(widget);
        if (t.controls[i].id != -1)
            m_controls[t.controls[i].id] = widget;
    }
}

QRect DialogWindow::MapDialogRect(int x, int y, int cx, int cy) const
{
    // With base units 6 and 16, the rectangle (10, 20, 40, 14) becomes x 15, y 40, width 60 and
    // height 28.
    return QRect(MulDiv(x, m_nBaseUnitX, 4), MulDiv(y, m_nBaseUnitY, 8), MulDiv(cx, m_nBaseUnitX, 4),
                 MulDiv(cy, m_nBaseUnitY, 8));
}

QWidget* DialogWindow::CreateControl(const ControlTemplate& t)
{
    QString text = QStringFromGbk(t.text ? t.text : "");
    QWidget* widget = nullptr;
    switch (t.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(text, this);
        label->setAlignment(((t.style & SS_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        // Text wraps as in a Windows static control, unless the control holds a single line.
        label->setWordWrap(MapDialogRect(t.x, t.y, t.cx, t.cy).height() >= 2 * fontMetrics().height());
        widget = label;
        break;
    }
    case ControlKind::Edit:
        if (t.style & ES_MULTILINE) {
            auto* edit = new MultiLineEdit(this);
            edit->SetReadOnly(t.style & ES_READONLY);
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Lines wrap at the widget's width, so there is never a horizontal bar; a vertical one
            // appears only with WS_VSCROLL.
            edit->setVerticalScrollBarPolicy((t.style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit->setTabChangesFocus(true);
            edit->setUndoRedoEnabled(false);
            edit->setFrameShape((t.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
            edit->setPlainText(text);
            // Connected after the initial text is set, so filling the control here reports no
            // EN_CHANGE. Each later change, typed or set through SetWindowText, is reported.
            connect(edit, &QPlainTextEdit::textChanged, this,
                    [this, id = t.id] { m_owner.DispatchCommand(id, EN_CHANGE); });
            widget = edit;
        } else {
            auto* edit = new QLineEdit(text, this);
            edit->setReadOnly(t.style & ES_READONLY);
            edit->setFrame(t.style & WS_BORDER);
            connect(edit, &QLineEdit::textChanged, this, [this, id = t.id] { m_owner.DispatchCommand(id, EN_CHANGE); });
            widget = edit;
        }
        break;
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, this);
        // Connected to clicked rather than toggled, so setChecked from BM_SETCHECK raises no
        // notification.
        connect(box, &QCheckBox::clicked, this, [this, id = t.id] { m_owner.DispatchCommand(id, BN_CLICKED); });
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        // With no default button, Enter is left to keyPressEvent.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id = t.id] { m_owner.DispatchCommand(id, BN_CLICKED); });
        widget = button;
        break;
    }
    }
    // Only WS_TABSTOP controls take focus by tab or click. CDialog::Create looks for its first
    // focus among these.
    widget->setFocusPolicy((t.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
    return widget;
}

QWidget* DialogWindow::Control(int id) const
{
    auto it = m_controls.find(id);
    // An unknown id, or -1, gives null.
    return it == m_controls.end() ? nullptr : it->second;
}

void DialogWindow::BindControl(QWidget* widget, CWnd* control)
{
    // The dialog itself asks as CTLCOLOR_DLG. A control uses the category stored by the
    // constructor.
    UINT ctlColor = widget == this ? CTLCOLOR_DLG : widget->property("ctlColor").toUInt();
    m_bindings[widget] = {control, widget, ctlColor};
    // The dialog does not filter its own events; its own paint goes through paintEvent.
    if (widget != this)
        widget->installEventFilter(this);
    // A scroll area paints its text in its viewport, so the viewport is bound as well, to the same
    // control and to the outer widget whose palette is set.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        m_bindings[area->viewport()] = {control, widget, ctlColor};
        area->viewport()->installEventFilter(this);
    }
}

void DialogWindow::CenterOnScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    // Centres the frame, title bar included, in the available area. The offset pos() -
    // frame.topLeft() turns the frame's top-left corner into the position that move expects.
    move(available.center() - QPoint(frame.width() / 2, frame.height() / 2) + (pos() - frame.topLeft()));
}

void DialogWindow::ApplyTextColour(QWidget* widget, CWnd* control, UINT ctlColor)
{
    // The handler is asked even for the dialog itself, so OnCtlColor runs on each dialog paint.
    COLORREF colour = m_owner.DispatchCtlColor(control, ctlColor);
    if (widget == this)
        return; // the dialog itself draws no text
    QColor qcolour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    // Edits colour their text with the Text role and push buttons with ButtonText; labels and
    // check boxes use WindowText.
    QPalette::ColorRole role = QPalette::WindowText;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
        role = QPalette::Text;
    else if (qobject_cast<QPushButton*>(widget))
        role = QPalette::ButtonText;
    QPalette palette = widget->palette();
    // The palette is set only when the colour differs, so repeated paints with the same colour
    // leave it untouched.
    if (palette.color(QPalette::Active, role) == qcolour && palette.color(QPalette::Inactive, role) == qcolour)
        return;
    palette.setColor(QPalette::Active, role, qcolour);
    // Only the active and inactive groups change; disabled text keeps the style's colour.
    palette.setColor(QPalette::Inactive, role, qcolour);
    widget->setPalette(palette);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Runs before the watched widget paints, so the colour is in the palette for that paint. The
    // event is always passed on.
    if (event->type() == QEvent::Paint) {
        auto it = m_bindings.find(watched);
        if (it != m_bindings.end())
            ApplyTextColour(it->second.widget, it->second.control, it->second.ctlColor);
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As on Windows, a push button that has the focus takes Enter itself.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        else
            m_owner.DispatchCommand(IDOK, BN_CLICKED);
        return;
    case Qt::Key_Escape: m_owner.DispatchCommand(IDCANCEL, BN_CLICKED); return;
    // F1 is sent as the help command with notification 0.
    case Qt::Key_F1: m_owner.DispatchCommand(ID_HELP, 0); return;
    // Other keys go to QDialog.
    default: QDialog::keyPressEvent(event);
    }
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The close box and Alt+F4 are the cancel command; the dialog decides whether it ends.
    event->ignore();
    m_owner.DispatchCommand(IDCANCEL, BN_CLICKED);
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    // The colour is set before Qt paints the dialog, and the CDialog's paint handler runs after
    // it.
    ApplyTextColour(this, &m_owner, CTLCOLOR_DLG);
    QDialog::paintEvent(event);
    m_owner.DispatchPaint();
}
