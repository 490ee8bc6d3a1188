#pragma once
// The Qt window of a CDialog: it builds the template's controls and reports what happens to
// them, keys and paints to its CDialog.
#include <QDialog>
#include <QFont>
#include <map>
#include <vector>

#include "Resources.h"

class CDialog;
class CWnd;
class QWidget;

class DialogWindow : public QDialog {
public:
    DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);

    QWidget* Control(int id) const;
    QWidget* ControlAt(std::size_t index) const { return m_controlsInOrder.at(index); }
    // The pixel rectangle of a rectangle in dialog units.
    QRect MapDialogRect(int x, int y, int cx, int cy) const;

    // Couples a window's CWnd, so that its drawing asks the dialog for its text colour.
    void BindControl(QWidget* widget, CWnd* control);
    void CenterOnScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateControl(const ControlTemplate& t);
    void ApplyTextColour(QWidget* widget, CWnd* control, UINT ctlColor);

    CDialog& m_owner;
    int m_nBaseUnitX = 0;
    int m_nBaseUnitY = 0;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_controlsInOrder;
    struct Binding {
        CWnd* control;
        QWidget* widget;
        UINT ctlColor;
    };
    std::map<QObject*, Binding> m_bindings; // by the widget that receives the paint
};
