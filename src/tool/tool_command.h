#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Each command of hoopsy-tool registers itself here from its own file.
class ToolCommand {
public:
    using Adder = std::function<void(CLI::App&)>;

    static std::vector<Adder>& all() {
        static std::vector<Adder> adders;
        return adders;
    }

    explicit ToolCommand(Adder adder) { all().push_back(std::move(adder)); }
};

// A failure a command reports as one line on standard error with exit code 1.
class ToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
