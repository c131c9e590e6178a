// How a run of the engine ended, in words for the player.
#pragma once

#include "platform/process.h"
#include "settings/engine_list.h"

#include <optional>
#include <string>

// The warning after an engine that ended badly (a non-zero exit status or a signal): the status
// in words, then the last lines of its error output. None after a normal end.
std::optional<std::string> BadEndReport(const platform::ProgramRun& run);

// Whether the engine's error output says that it could not find the response file: an engine
// that takes no response file reads "@zarnargs.tmp" as the name of a file it needs.
bool SaysResponseFileMissing(const std::string& errorOutput);

// What the player is told after a run that took its options by `pass`: BadEndReport, and when
// the engine could not find its response file, that it should take them on the command line.
std::optional<std::string> EndReport(const platform::ProgramRun& run, OptionPass pass);
