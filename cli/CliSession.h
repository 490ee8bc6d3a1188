#pragma once
// One form with its opening values, driven by text actions: the command-line front end.
#include <iosfwd>
#include <string_view>

#include "MemoryDialog.h"

namespace vuvu {

class CliSession {
public:
    enum class Output { Utf8, Gbk };

    explicit CliSession(Output output) : m_output(output) {}

    // Runs one action; on a bad action prints one line on `err`, changes nothing and returns false.
    bool Run(std::string_view action, std::ostream& out, std::ostream& err);

    const MemoryDialog& Dialog() const { return m_dialog; }

private:
    void Print(std::ostream& out, std::string_view gbk) const;
    void Show(std::ostream& out) const;

    MemoryDialog m_dialog;
    Output m_output;
};

} // namespace vuvu
