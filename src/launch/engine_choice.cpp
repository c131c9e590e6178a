#include "launch/engine_choice.h"

#include "settings/settings.h"
#include "util/paths.h"

EngineChoice ChooseEngine(const Settings& settings, const LmpInfo* demo) {
    EngineChoice choice{settings.programpath, std::nullopt};
    if (demo && demo->exe && !demo->exe->empty() &&
        *demo->exe != FileNameOf(settings.programpath, true))
        choice.asked = *demo->exe;
    return choice;
}
