// An engine of the player's list, for tests.
#pragma once

#include "settings/engine_list.h"

#include <string>
#include <utility>

namespace test {

inline Engine MakeEngine(std::string name, std::string program,
                         std::string options = kDefaultOptionSet,
                         OptionPass pass = OptionPass::ResponseFile) {
    Engine engine;
    engine.name = std::move(name);
    engine.program = std::move(program);
    engine.options = std::move(options);
    engine.pass = pass;
    return engine;
}

} // namespace test
