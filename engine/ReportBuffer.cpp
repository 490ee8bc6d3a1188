#include "ReportBuffer.h"

#include <cstdlib>

namespace vuvu {

namespace {
int g_nOutstanding = 0;
}

// calloc, not new char[]() and its memset: a fresh block this large is mapped pages that are
// zero already, so a query touches only the pages its report writes.
ReportBuffer::ReportBuffer()
    : m_pBytes(static_cast<char*>(std::calloc(kReportBufferSize, 1))),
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

void ReportBuffer::FreeBytes::operator()(char* bytes) const { std::free(bytes); }

} // namespace vuvu
