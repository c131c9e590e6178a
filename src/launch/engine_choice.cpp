#include "launch/engine_choice.h"

#include "settings/settings.h"
#include "util/paths.h"

EngineChoice ChooseEngine(const LmpInfo* demo) {
    EngineChoice choice{TheSettings().programpath, std::nullopt};
    if (demo && demo->exe && !demo->exe->empty() &&
        *demo->exe != FileNameOf(TheSettings().programpath, true))
        choice.asked = *demo->exe;
    return choice;
}
