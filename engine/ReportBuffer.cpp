#include "ReportBuffer.h"

#include <new>

namespace {
int g_nOutstanding = 0;
}

ReportBuffer::ReportBuffer()
    : m_pBytes(new (std::nothrow) char[kReportBufferSize]()),
      m_text(m_pBytes.get(), m_pBytes ? kReportBufferSize : 0)
{
    if (m_pBytes)
        ++g_nOutstanding;
}

ReportBuffer::~ReportBuffer()
{
    if (m_pBytes)
        --g_nOutstanding;
}

int ReportBuffer::Outstanding() { return g_nOutstanding; }
