/*
 * Reports, for each action on the in-memory dialog, which of its text controls ended up different.
 * Every action takes a Snapshot of all texts, runs the dialog, and ChangedSince compares each text
 * again, setting bit i for control i.
 */
#include "PageSession.h"

#include "GbkText.h"

namespace vuvu {

PageSession::Texts PageSession::Snapshot() const
{
    Texts texts;
    for (int i = 0; i < kTextCount; ++i)
        texts[static_cast<std::size_t>(i)] = m_dialog.ControlText(kFormControls[i].id);
    return texts;
}

PageSession::Changed PageSession::ChangedSince(const Texts& before) const
{
    Changed changed = 0;
    for (int i = 0; i < kTextCount; ++i)
        if (m_dialog.ControlText(kFormControls[i].id) != before[static_cast<std::size_t>(i)])
            changed |= 1u << i;
    return changed;
}

std::optional<PageSession::Changed> PageSession::Type(int field, std::u16string_view text)
{
    // The field indexes g_CharacterFields; an out-of-range one is refused before any text is
    // converted or typed.
    if (field < 0 || field >= static_cast<int>(std::size(g_CharacterFields)))
        return std::nullopt;
    int id = TextControlOf(g_CharacterFields[field]);
    std::string gbk = Utf16ToGbk(text);
    Texts before = Snapshot();
    if (!m_dialog.Type(id, gbk))
        return std::nullopt;
    // The page's field holds the typed text already: it changes only if the handler changed it.
    for (int i = 0; i < kTextCount; ++i)
        if (kFormControls[i].id == id)
            before[static_cast<std::size_t>(i)] = std::move(gbk);
    return ChangedSince(before);
}

PageSession::Changed PageSession::SetDoubleName(bool ticked)
{
    Texts before = Snapshot();
    m_dialog.SetDoubleName(ticked);
    return ChangedSince(before);
}

PageSession::Changed PageSession::ClickQuery()
{
    Texts before = Snapshot();
    m_dialog.ClickQuery();
    return ChangedSince(before);
}

PageSession::Changed PageSession::ClickHelp()
{
    Texts before = Snapshot();
    m_dialog.ClickHelp();
    return ChangedSince(before);
}

std::u16string PageSession::Text(int index) const
{
    // An index out of range gives an empty text rather than a failure.
    if (index < 0 || index >= kTextCount)
        return {};
    return GbkToUtf16(m_dialog.ControlText(kFormControls[index].id));
}

} // namespace vuvu
