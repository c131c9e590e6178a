/*
 * Looks up each control's option in an engine's option set and sets the control's enabled state
 * and tooltip to match.
 */
#include "dialogs/engine_options.h"

#include "launch/engine_choice.h"
#include "platform/translations.h"

void ShowOptionsOf(platform::ui::Form& dialog, const OptionSet& set,
                   std::initializer_list<OptionControl> controls) {
    for (const OptionControl& control : controls) {
        platform::ui::Control item = dialog.Item(control.id);
        // This runs for a supported option too, so a control disabled for the previous engine
        // comes back.
        item.Enable(set.Has(control.option));
        item.SetToolTip(
            set.Has(control.option) ? "" : platform::Translate("ToolTips", kNoSuchOptionTip));
    }
}

void DisableMissingOptions(platform::ui::Form& dialog, const Settings& settings,
                           std::initializer_list<OptionControl> controls) {
    const OptionSet& set = OptionSetOf(EngineInUse(settings).options);
    for (const OptionControl& control : controls) {
        // Controls with an available option are left alone, so a state the dialog gave them for
        // another reason survives.
        if (set.Has(control.option))
            continue;
        platform::ui::Control item = dialog.Item(control.id);
        item.Enable(false);
        item.SetToolTip(platform::Translate("ToolTips", kNoSuchOptionTip));
    }
}
