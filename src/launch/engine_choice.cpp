/*
 * Works out which engine a launch starts. The engine in use comes from the settings; a demo's
 * engine name can only pick another from the player's list, by comparing program file names. A
 * name that matches nothing is passed back beside the engine in use.
 */
#include "launch/engine_choice.h"

#include "settings/settings.h"
#include "util/paths.h"
#include "util/text.h"

namespace {

// "zarn.EXE" and "zarn" both give "zarn", so either spelling matches the other.
std::string_view WithoutExe(std::string_view name) {
    if (EndsWithIgnoringCase(name, ".exe"))
        name.remove_suffix(4);
    return name;
}

} // namespace

EngineList EnginesWithProgram(const EngineList& list, const std::string& program) {
    // Changes a copy, so the caller's list stays as it was.
    EngineList engines = list;
    if (!program.empty() && !FindEngineByProgram(engines, program))
        engines.engines.push_back(EngineOfProgram(engines, program));
    return engines;
}

EngineList EnginesOf(const Settings& settings) {
    return EnginesWithProgram(settings.engines, settings.programpath);
}

Engine EngineInUse(const Settings& settings) {
    return EngineOfProgram(settings.engines, settings.programpath);
}

std::optional<Engine> MatchEngine(const std::string& engineName, const EngineList& list) {
    if (engineName.empty() || engineName.find('/') != std::string::npos)
        return std::nullopt;
    // The first match in list order wins when two programs share a file name.
    for (const Engine& engine : list.engines) {
        if (!engine.program.empty() &&
            EqualsIgnoringCase(WithoutExe(FileNameOf(engine.program, true)),
                               WithoutExe(engineName)))
            return engine;
    }
    return std::nullopt;
}

EngineChoice ChooseEngine(const Settings& settings, const LmpInfo* demo) {
    EngineChoice choice{EngineInUse(settings), std::nullopt};
    if (!demo || !demo->exe || demo->exe->empty())
        return choice;
    // The engine in use first, so that a demo of it keeps it when another has the same name.
    if (const std::optional<Engine> same = MatchEngine(*demo->exe, {{}, {choice.engine}, {}}))
        return choice;
    // Reached only when the engine in use does not match; without a match here it stays chosen.
    if (std::optional<Engine> matched = MatchEngine(*demo->exe, EnginesOf(settings)))
        choice.engine = std::move(*matched);
    else
        choice.asked = *demo->exe;
    return choice;
}
