#pragma once
// The dialog without a window: seven control texts, the 复名 box and the enabled state of the
// second given field, with the same handlers, exchange and notification lock-out as the real
// dialog. It serves the command-line driver, the tests and the fuzzers.
#include <array>
#include <string>
#include <string_view>

#include "FormControls.h"
#include "NamingForm.h"
#include "NamingView.h"

namespace vuvu {

class MemoryDialog : public NamingView {
public:
    // The form gets its opening values and the window's initialisation runs.
    MemoryDialog();

    NamingForm& Form() { return m_form; }
    const NamingForm& Form() const { return m_form; }

    // What a user does. Typing replaces the whole text of a character field (GBK) and raises
    // its change notification; it is refused (false) for a disabled or unknown field and for a
    // text longer than the form holds (CString::kMaxLength), which would not be held whole.
    bool Type(int fieldId, std::string_view gbkText);
    void SetDoubleName(bool checked); // the box gets that state, then its click handler runs
    void ClickQuery();
    void ClickHelp();

    const std::string& ControlText(int controlId) const;
    bool IsEnabled(int controlId) const;

    void ReadForm() override;
    void WriteForm() override;
    bool IsDoubleNameTicked() const override;
    void EnableGiven2(bool enable) override;

private:
    void SetControlText(int controlId, std::string_view text);
    void Notify(int controlId);
    static int ExchangeIndex(int controlId); // -1 for a control that is not exchanged

    NamingForm m_form;
    std::array<std::string, std::size(kFormControls)> m_texts; // in the order of the exchange
    bool m_bDoubleNameTicked = false;
    bool m_bGiven2Enabled = true;
    bool m_bLocked = false;
};

} // namespace vuvu
