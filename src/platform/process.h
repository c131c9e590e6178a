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
    int signal = 0;              // the signal that ended it; 0 when it exited
    // The launcher was asked to quit during the run and stopped waiting: the program may still
    // run on its own, and how it ended is not known.
    bool abandoned = false;
    // The last part of what it wrote to its error output (about the last 8 KiB, starting at a
    // line); all of it also went to the launcher's own error output as it came.
    std::string errorOutput;
};

// Starts `program` with argv {program, args...} in the current directory, no shell, and waits
// until it has ended. Its standard input and output are the launcher's; its error output passes
// through the launcher to the launcher's own. Meanwhile every window of the launcher keeps
// repainting, shows that a program runs (greyed, a busy cursor) and throws away all user input. A
// `program` without a '/' is the file of that name in the current directory ("./name"), never
// one found through PATH.
ProgramRun RunProgramAndWait(const std::string& program, const std::vector<std::string>& args);

// The system's description of signal `number`, such as "Segmentation fault".
std::string SignalDescription(int number);

} // namespace platform
