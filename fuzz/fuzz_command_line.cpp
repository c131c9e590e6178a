// The command line is outside input: any arguments give either a start with a set-up name a
// folder can have, or an answer with its exit code and, for a refusal, one line of reason.
//
// Input: the arguments, each ended by a NUL byte.
#include "app/command_line.h"
#include "settings/setups.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    if (!arg.empty())
        args.push_back(arg);

    const auto parsed = ParseCommandLine(args);
    if (const CommandLine* line = std::get_if<CommandLine>(&parsed)) {
        if (line->setup && SetupNameProblem(*line->setup))
            __builtin_trap();
        return 0;
    }
    const CommandLineExit& exit = std::get<CommandLineExit>(parsed);
    if (exit.exitCode == 0 && (exit.out.empty() || !exit.err.empty()))
        __builtin_trap();
    if (exit.exitCode == 2 &&
        (!exit.out.empty() || !exit.err.ends_with('\n') || std::ranges::count(exit.err, '\n') != 1))
        __builtin_trap();
    if (exit.exitCode != 0 && exit.exitCode != 2)
        __builtin_trap();
    return 0;
}
