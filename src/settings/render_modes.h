// The engine's renderers, in the order of the displaymode setting's values.
#pragma once

#include "util/translatable.h"

#include <array>
#include <cstddef>

struct RenderMode {
    const char* name;     // as the launcher shows it, before translation
    const char* argument; // the engine's switch; the software renderer (the default) has none
};

inline constexpr std::array<RenderMode, 4> kRenderModes = {{
    {ZVL_TRANSLATABLE("AdvancedSetupDialog", "Software"), nullptr},
    {ZVL_TRANSLATABLE("AdvancedSetupDialog", "3Dfx Glide"), "-3dfx"},
    {ZVL_TRANSLATABLE("AdvancedSetupDialog", "OpenGL"), "-opengl"},
    {ZVL_TRANSLATABLE("AdvancedSetupDialog", "MiniGL"), "-minigl"},
}};

// The displaymode row's argument table: the switch of each value.
constexpr std::array<const char*, kRenderModes.size()> RenderModeArguments() {
    std::array<const char*, kRenderModes.size()> arguments{};
    for (size_t i = 0; i < kRenderModes.size(); ++i)
        arguments[i] = kRenderModes[i].argument;
    return arguments;
}

// Whether a stored displaymode names one of them (a hand-edited file may hold anything).
constexpr bool IsRenderMode(int mode) {
    return mode >= 0 && static_cast<size_t>(mode) < kRenderModes.size();
}
