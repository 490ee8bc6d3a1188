/*
 * Remember keeps a copy of the form after a query, and OnlyRepeats compares a later form with that
 * copy; Forget at the start of a sequence makes OnlyRepeats false until Remember runs again.
 */
#include "LastQuery.h"

namespace vuvu {

void LastQuery::Remember(const NamingForm& form, bool compared)
{
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_texts[i].assign((form.*kFormControls[i].text).Bytes());
    for (std::size_t i = 0; i < m_strokes.size(); ++i)
        m_strokes[i] = form.*g_CharacterFields[i].strokes;
    m_bDoubleName = form.m_bDoubleName;
    m_bCompared = compared;
    m_bHeld = true;
}

bool LastQuery::OnlyRepeats(const NamingForm& form) const
{
    // Flags and counts are compared before the texts, so most changed forms are told apart without
    // comparing strings.
    if (!m_bHeld || !m_bCompared || form.m_bDoubleName != m_bDoubleName)
        return false;
    for (std::size_t i = 0; i < m_strokes.size(); ++i)
        if (form.*g_CharacterFields[i].strokes != m_strokes[i])
            return false;
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        if ((form.*kFormControls[i].text).Bytes() != m_texts[i])
            return false;
    return true;
}

} // namespace vuvu
