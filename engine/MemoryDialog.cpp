/*
 * Runs the naming dialog in memory. Control texts live in a string array kept in the exchange
 * table's order, and ReadForm and WriteForm copy them to and from the form. Setting a field's text
 * raises the same change handler that an edit box would. A lock flag swallows those notices while
 * the form is written back, so a handler's own WriteForm does not re-enter the handlers. Type,
 * SetDoubleName, ClickQuery and ClickHelp drive the shared engine handlers through this object as
 * the view.
 */
#include "MemoryDialog.h"

#include "EntryHandlers.h"
#include "HelpText.h"
#include "Query.h"
#include "resource.h"

namespace {

// A control, and the form member that its text is exchanged with.
struct Exchange {
    int controlId;
    CString NamingForm::*member;
};

// The order of the dialog's data exchange.
const Exchange kExchanges[] = {
    {IDC_SURNAME, &NamingForm::m_strSurname},         {IDC_GIVEN1, &NamingForm::m_strGiven1},
    {IDC_GIVEN2, &NamingForm::m_strGiven2},           {IDC_RESULT, &NamingForm::m_strResult},
    {IDC_SURNAME_INFO, &NamingForm::m_strSurnameInfo}, {IDC_GIVEN1_INFO, &NamingForm::m_strGiven1Info},
    {IDC_GIVEN2_INFO, &NamingForm::m_strGiven2Info},
};

// Texts of this length or longer are rewritten on every WriteForm, even when they are equal;
// shorter equal texts are skipped.
constexpr std::size_t kAlwaysReplacedLength = 256;

// Returned for a control outside the exchange table, so that ControlText can return a reference
// for any id.
const std::string kNoText;

} // namespace

MemoryDialog::MemoryDialog()
{
    // Fills the controls from the default form; WriteForm locks the notices, so no handler runs.
    WriteForm();
    m_bDoubleNameChecked = true;  // setting the state raises no click
    // The form is set as well, since no click runs OnDoubleName here.
    m_form.m_bDoubleName = true;
}

bool MemoryDialog::Type(int fieldId, std::string_view gbkText)
{
    // Only the three character fields take typing, and a disabled second field refuses it, as a
    // real box would.
    if (fieldId != IDC_SURNAME && fieldId != IDC_GIVEN1 && fieldId != IDC_GIVEN2)
        return false;
    if (!IsEnabled(fieldId))
        return false;
    // No lock is held here, so Notify runs the field's change handler, which reads the whole form
    // and checks that field.
    SetControlText(fieldId, gbkText);
    return true;
}

void MemoryDialog::SetDoubleName(bool checked)
{
    // The state is stored before OnDoubleName, which takes the ticked state from this view.
    m_bDoubleNameChecked = checked;
    OnDoubleName(m_form, *this);
}

void MemoryDialog::ClickQuery() { OnQuery(m_form, *this); }
void MemoryDialog::ClickHelp() { OnShowHelp(m_form, *this); }

// A linear search; −1 for a control with no form member, such as the 复名 box.
int MemoryDialog::ExchangeIndex(int controlId)
{
    for (std::size_t i = 0; i < std::size(kExchanges); ++i)
        if (kExchanges[i].controlId == controlId)
            return static_cast<int>(i);
    return -1;
}

const std::string& MemoryDialog::ControlText(int controlId) const
{
    int index = ExchangeIndex(controlId);
    return index < 0 ? kNoText : m_texts[static_cast<std::size_t>(index)];
}

bool MemoryDialog::IsEnabled(int controlId) const { return controlId != IDC_GIVEN2 || m_bGiven2Enabled; }

void MemoryDialog::ReadForm()
{
    // The earlier lock state is restored rather than cleared, so a call nested inside a locked
    // section keeps the outer lock.
    bool wasLocked = m_bLocked;
    m_bLocked = true;
    for (std::size_t i = 0; i < std::size(kExchanges); ++i)
        (m_form.*kExchanges[i].member).SetString(m_texts[i].data(), static_cast<int>(m_texts[i].size()));
    m_bLocked = wasLocked;
}

void MemoryDialog::WriteForm()
{
    bool wasLocked = m_bLocked;
    m_bLocked = true;
    for (std::size_t i = 0; i < std::size(kExchanges); ++i) {
        std::string_view text = (m_form.*kExchanges[i].member).Bytes();
        // Unchanged short texts are skipped. Changed ones go through SetControlText, whose notice
        // the lock swallows.
        if (text.size() < kAlwaysReplacedLength && m_texts[i] == text)
            continue;
        SetControlText(kExchanges[i].controlId, text);
    }
    m_bLocked = wasLocked;
}

bool MemoryDialog::IsChecked(int controlId) const { return controlId == IDC_DOUBLE_NAME && m_bDoubleNameChecked; }

void MemoryDialog::EnableControl(int controlId, bool enable)
{
    // Only the second field's enabled state is kept; any other id is ignored.
    if (controlId == IDC_GIVEN2)
        m_bGiven2Enabled = enable;
}

void MemoryDialog::SetControlText(int controlId, std::string_view text)
{
    // A control outside the table stores no text but still reaches Notify.
    if (int index = ExchangeIndex(controlId); index >= 0)
        m_texts[static_cast<std::size_t>(index)].assign(text);
    Notify(controlId);
}

void MemoryDialog::Notify(int controlId)
{
    // While locked, a text change raises no handler; this breaks the loop of handler, WriteForm,
    // notice and handler again.
    if (m_bLocked)
        return;
    switch (controlId) {
    case IDC_SURNAME: OnChangeSurname(m_form, *this); break;
    case IDC_GIVEN1: OnChangeGiven1(m_form, *this); break;
    case IDC_GIVEN2: OnChangeGiven2(m_form, *this); break;
    default: break;
    }
}
