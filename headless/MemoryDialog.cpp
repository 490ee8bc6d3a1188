/*
 * Keeps the control texts in m_texts, in kFormControls order, and routes user actions to the
 * shared handlers against m_form. Typing stores a text and then notifies. A notification for a
 * character field runs OnChangeField unless ReadForm or WriteForm holds the lock, so texts written
 * back by a handler never re-enter a handler.
 */
#include "MemoryDialog.h"

#include "CDataExchange.h"
#include "EntryHandlers.h"
#include "HelpText.h"
#include "Query.h"

namespace vuvu {

namespace {

const std::string kNoText;

const CharacterField* FieldShownBy(int controlId)
{
    for (const CharacterField& field : g_CharacterFields)
        if (TextControlOf(field) == controlId)
            return &field;
    return nullptr;
}

} // namespace

MemoryDialog::MemoryDialog()
{
    // Copies the form's opening values into the texts under WriteForm's lock, so no change handler
    // runs here.
    WriteForm();
    m_bDoubleNameTicked = true; // setting the state raises no click
    m_form.m_bDoubleName = true;
}

bool MemoryDialog::Type(int fieldId, std::string_view gbkText)
{
    if (!FieldShownBy(fieldId) || !IsEnabled(fieldId) || gbkText.size() > CString::kMaxLength)
        return false;
    SetControlText(fieldId, gbkText);
    return true;
}

void MemoryDialog::SetDoubleName(bool checked)
{
    m_bDoubleNameTicked = checked;
    OnDoubleName(m_form, *this);
}

void MemoryDialog::ClickQuery() { OnQuery(m_form, *this); }
void MemoryDialog::ClickHelp() { OnShowHelp(m_form, *this); }

int MemoryDialog::ExchangeIndex(int controlId)
{
    for (std::size_t i = 0; i < std::size(kFormControls); ++i)
        if (kFormControls[i].id == controlId)
            return static_cast<int>(i);
    return -1;
}

const std::string& MemoryDialog::ControlText(int controlId) const
{
    int index = ExchangeIndex(controlId);
    // A control outside the exchange reads as an empty string.
    return index < 0 ? kNoText : m_texts[static_cast<std::size_t>(index)];
}

bool MemoryDialog::IsEnabled(int controlId) const { return controlId != IDC_GIVEN2 || m_bGiven2Enabled; }

void MemoryDialog::ReadForm()
{
    bool wasLocked = m_bLocked;
    m_bLocked = true;
    for (std::size_t i = 0; i < std::size(kFormControls); ++i)
        (m_form.*kFormControls[i].text).SetString(m_texts[i]);
    // The previous lock state is restored rather than cleared, so a call nested in a locked
    // section leaves it locked.
    m_bLocked = wasLocked;
}

void MemoryDialog::WriteForm()
{
    bool wasLocked = m_bLocked;
    m_bLocked = true;
    for (std::size_t i = 0; i < std::size(kFormControls); ++i) {
        std::string_view text = (m_form.*kFormControls[i].text).Bytes();
        // An equal text is skipped only when it is shorter than kDdxCompareLimit. A longer one is
        // always rewritten, and its notification is dropped by the lock.
        if (text.size() < kDdxCompareLimit && m_texts[i] == text)
            continue;
        SetControlText(kFormControls[i].id, text);
    }
    m_bLocked = wasLocked;
}

bool MemoryDialog::IsDoubleNameTicked() const { return m_bDoubleNameTicked; }

void MemoryDialog::EnableGiven2(bool enable) { m_bGiven2Enabled = enable; }

void MemoryDialog::SetControlText(int controlId, std::string_view text)
{
    if (int index = ExchangeIndex(controlId); index >= 0)
        m_texts[static_cast<std::size_t>(index)].assign(text);
    Notify(controlId);
}

void MemoryDialog::Notify(int controlId)
{
    // Dropped while ReadForm or WriteForm runs; otherwise only a character field's control reaches
    // a handler.
    if (m_bLocked)
        return;
    if (const CharacterField* field = FieldShownBy(controlId))
        OnChangeField(m_form, *this, *field);
}

} // namespace vuvu
