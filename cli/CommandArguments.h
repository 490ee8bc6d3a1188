#pragma once
// The arguments of one naming-cli command, read front to back: options as "--name VALUE" or
// "--name=VALUE", anything else a positional argument.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vuvu {

class CommandArguments {
public:
    explicit CommandArguments(std::vector<std::string> args) : m_args(std::move(args)) {}

    bool AtEnd() const { return m_next >= m_args.size(); }
    // The next argument's option name ("--limit" of "--limit=5"), or empty when it is positional.
    std::string OptionName() const
    {
        const std::string& arg = m_args[m_next];
        if (arg.size() < 2 || arg[0] != '-' || arg == "-")
            return {};
        return arg.substr(0, arg.find('='));
    }
    // Takes the next argument whole.
    std::string Take() { return m_args[m_next++]; }
    // Takes an option and its value: after "=" or the next argument; nullopt when there is none.
    std::optional<std::string> TakeValue()
    {
        const std::string arg = m_args[m_next++];
        if (std::size_t equals = arg.find('='); equals != std::string::npos)
            return arg.substr(equals + 1);
        if (AtEnd())
            return std::nullopt;
        return m_args[m_next++];
    }
    // Takes an option that has no value; false when it came with "=VALUE".
    bool TakeFlag() { return m_args[m_next++].find('=') == std::string::npos; }

private:
    std::vector<std::string> m_args;
    std::size_t m_next = 0;
};

} // namespace vuvu
