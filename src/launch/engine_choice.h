// The program a launch starts. A demo's EXEC text comes with the demo file, from anyone: it may
// only select among the engines the user has set up, and nothing is ever started by a name that
// came from a file.
#pragma once

#include "launch/lmp_info.h"
#include "settings/engine_list.h"
#include "settings/settings.h"

#include <optional>
#include <string>

// The engines the player can choose among: `list`, with the engine of `program` (the one in use)
// added with the defaults when the list does not hold it yet.
EngineList EnginesWithProgram(const EngineList& list, const std::string& program);
// The same for `settings`: its list and `programpath`.
EngineList EnginesOf(const Settings& settings);

// The engine in use: the list's engine of `programpath`, or that program with the defaults.
Engine EngineInUse(const Settings& settings);

// The engine of `list` whose program's file name is `engineName`, without regard to case and
// to a ".exe" ending on either; none when no engine's is. A name holding a '/' names a path, not
// an engine, and matches none.
std::optional<Engine> MatchEngine(const std::string& engineName, const EngineList& list);

struct EngineChoice {
    Engine engine;                    // what to start: always an engine the user set up
    std::optional<std::string> asked; // the engine the demo names, which the player has not
};

// The engine in use; for a demo whose EXEC names an engine, the player's engine that MatchEngine
// finds for it, or when none is found the engine in use, with `asked` holding the name for the
// message. An empty EXEC names no engine.
EngineChoice ChooseEngine(const Settings& settings, const LmpInfo* demo);
