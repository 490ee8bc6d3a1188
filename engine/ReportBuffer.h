#pragma once
// The buffer in which one query assembles its result: obtained zero-filled at the query's
// start, never grown, released when the query leaves by any exit.
#include <cstddef>
#include <memory>

#include "ReportText.h"

namespace vuvu {

constexpr std::size_t kReportBufferSize = 150 * 1024;

class ReportBuffer {
public:
    ReportBuffer();
    ~ReportBuffer();
    ReportBuffer(const ReportBuffer&) = delete;
    ReportBuffer& operator=(const ReportBuffer&) = delete;

    bool IsObtained() const { return m_pBytes != nullptr; }
    ReportText& Text() { return m_text; }

    // How many buffers are held right now.
    static int Outstanding();

private:
    struct FreeBytes {
        void operator()(char* bytes) const;
    };
    std::unique_ptr<char, FreeBytes> m_pBytes;
    ReportText m_text;
};

} // namespace vuvu
