#pragma once
// The dialog as the engine and the entry handlers see it.
#include "CDialog.h"
#include "NamingView.h"

namespace vuvu {

class NamingDialogView : public NamingView {
public:
    explicit NamingDialogView(CDialog& dialog) : m_dialog(dialog) {}

    void ReadForm() override { m_dialog.UpdateData(TRUE); }
    void WriteForm() override { m_dialog.UpdateData(FALSE); }
    bool IsDoubleNameTicked() const override;
    void EnableGiven2(bool enable) override;

private:
    CDialog& m_dialog;
};

} // namespace vuvu
