// The program a launch starts. A demo's EXEC text comes with the demo file, from anyone: it may
// only select among the engines the user has set up, and nothing is ever started by a name that
// came from a file.
#pragma once

#include "launch/lmp_info.h"
#include "settings/settings.h"

#include <optional>
#include <string>

struct EngineChoice {
    std::string program;              // what to start: always an engine the user set up
    std::optional<std::string> asked; // the other program the demo names, which is not started
};

// The engine set up in `settings` (`programpath`). A demo whose EXEC names another program than
// the configured engine's file name, exactly as it is spelt, is played with the configured engine
// too, and `asked` holds that name for the message; an empty EXEC names no program.
EngineChoice ChooseEngine(const Settings& settings, const LmpInfo* demo);
