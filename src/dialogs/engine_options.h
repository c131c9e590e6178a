// Controls of options the engine in use cannot be given: shown disabled, with a tooltip saying
// why. The settings behind them keep their values.
#pragma once

#include "launch/option_sets.h"
#include "platform/ui/form.h"
#include "settings/settings.h"
#include "util/translatable.h"

#include <initializer_list>

inline constexpr const char* kNoSuchOptionTip =
    ZVL_TRANSLATABLE("ToolTips", "The selected engine has no such option");

struct OptionControl {
    int id;
    Option option;
};

// Enables each control whose option `set` has and disables the others, for controls that are
// otherwise always enabled: the engine they are shown for may change while they show.
void ShowOptionsOf(platform::ui::Form& dialog, const OptionSet& set,
                   std::initializer_list<OptionControl> controls);

// Disables each control whose option the engine in use of `settings` has no line for.
void DisableMissingOptions(platform::ui::Form& dialog, const Settings& settings,
                           std::initializer_list<OptionControl> controls);
