// The launcher's command line: which set-up to start with, and whether to play at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

struct CommandLine {
    std::optional<std::string> setup; // --setup NAME
    bool play = false;                // --play
    bool operator==(const CommandLine&) const = default;
};

// What the command line answers without starting the launcher: the text for standard output
// (--help, --version; exit code 0) or a one-line reason for standard error (exit code 2).
struct CommandLineExit {
    std::string out;
    std::string err;
    int exitCode = 0;
    bool operator==(const CommandLineExit&) const = default;
};

// The arguments after the program's name. The toolkit's own options (-display DISPLAY, ...) are
// let through for it, with their values.
std::variant<CommandLine, CommandLineExit> ParseCommandLine(std::span<const std::string> args);
