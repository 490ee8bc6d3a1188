#pragma once
// A multi-line edit control. Read-only, it still shows where the keyboard focus is, as the
// single-line edits do: its frame is drawn as a focused edit's, and a caret moves with the keys.
#include <QPlainTextEdit>

class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent);

    void SetReadOnly(bool readOnly);

protected:
    bool event(QEvent* event) override;
};
