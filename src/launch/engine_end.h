// How a run of the engine ended, in words for the player.
#pragma once

#include "platform/process.h"

#include <optional>
#include <string>

// The warning after an engine that ended badly (a non-zero exit status or a signal): the status
// in words, then the last lines of its error output. None after a normal end.
std::optional<std::string> BadEndReport(const platform::ProgramRun& run);
