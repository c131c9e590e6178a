// Starting a program and waiting for it to end.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProgramRun {
    bool started = false;
    std::string error;           // the system's reason when it could not be started
    std::optional<int> exitCode; // none when it ended by a signal
};

// Starts `program` with argv {program, args...} in the current directory, no shell, and waits
// until it has ended. Meanwhile the windows keep repainting but take no user input. A `program`
// without a '/' is the file of that name in the current directory ("./name"), never one found
// through PATH.
ProgramRun RunProgramAndWait(const std::string& program, const std::vector<std::string>& args);

} // namespace platform
