#include "NamingForm.h"

namespace vuvu {

// The sample name 孙行者, exactly as the change handlers would leave it.
NamingForm::NamingForm()
    : m_bDoubleName(true), m_strSurname("孙"), m_strGiven1("行"), m_strGiven2("者"),
      m_strSurnameInfo("孙(金)(sun) 10笔"), m_strGiven1Info("行(水)(xing) 6笔"), m_strGiven2Info("者(火)(zhe) 10笔"),
      m_nSurnameStrokes(10), m_nGiven1Strokes(6), m_nGiven2Strokes(10)
{
}

} // namespace vuvu
