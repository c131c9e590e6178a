/*
 * Opening the dialog fills the controls from the caller's settings, and confirming reads them back
 * through a working copy. One table drives the check boxes in both directions. The two lists are
 * handled separately because row numbers carry meaning there: a render mode is its row, and
 * joystick row 0 turns the joystick off. Each list is therefore filled before a row is selected.
 */
#include "dialogs/advanced_setup_dialog.h"

#include "controls/control_bindings.h"
#include "controls/control_helpers.h"
#include "controls/error_boxes.h"
#include "dialogs/advanced_setup_controls.h"
#include "dialogs/engine_options.h"
#include "launch/joystick_service.h"
#include "platform/translations.h"
#include "platform/ui/combo_box.h"
#include "settings/render_modes.h"
#include "settings/settings.h"
#include "util/messages.h"
#include "util/translatable.h"

using platform::ui::ComboBox;

namespace {

using namespace advanced_setup;

// Load and Store both walk this table, so a switch added here is shown and saved without further
// code.
constexpr ControlBinding kSwitches[] = {
    BindCheck(kNoMouse, &Settings::nomouse),
    BindCheck(
        kCoopSound, &Settings::coopsound,
        ZVL_TRANSLATABLE(
            "ToolTips",
            "Allow other programs (like MP3 players) to play while Zarn Velmire is running.")),
    BindCheck(kNoSound, &Settings::nosound),
    BindCheck(kNoMusic, &Settings::nomusic),
    BindCheck(kNoCd, &Settings::nocd),
};

// Appends the product name of each attached joystick, in the service's order; reports when the
// joystick service cannot start.
void FillJoystickList(ComboBox combo) {
    if (!InitDirectInput()) {
        ErrorBox(platform::Translate(
            "Messages", "Direct input initialisation fail\njoystick can't be detected\n"));
        // The list is left with just the row the caller added, so the dialog stays usable.
        return;
    }
    for (const std::string& name : AttachedJoysticks())
        combo.AddString(name);
}

} // namespace

// The settings are held by reference and must outlive the dialog.
CAdvancedSetupDlg::CAdvancedSetupDlg(Settings& settings, Form* owner)
    : Dialog(kTemplate, owner), m_settings(settings) {
    SetToolTips({{kJoystickList, platform::Translate("AdvancedSetupDialog",
                                                     "Select a joystick to use in Zarn Velmire")}});
}

void CAdvancedSetupDlg::OnInitDialog() {
    Load(m_settings);
}

void CAdvancedSetupDlg::Load(const Settings& settings) {
    ComboBox modes(Item(kRenderModeList));
    for (size_t i = 0; i < kRenderModes.size(); ++i)
        modes.AddString(
            platform::Translate("AdvancedSetupDialog", kRenderModes[i].name) +
            std::string(i == 0 ? platform::Translate("AdvancedSetupDialog", " (default)") : ""));
    // A hand-edited mode outside the list shows, and is stored as, the first one.
    SetComboRow(*this, kRenderModeList,
                IsRenderMode(settings.displaymode) ? settings.displaymode : 0);

    ComboBox joysticks(Item(kJoystickList));
    // Added before the joysticks to take row 0, the row Store tests for; the first attached
    // joystick becomes row 1.
    joysticks.AddString(platform::Translate("AdvancedSetupDialog", "Disable"));
    FillJoystickList(joysticks);
    // No match (the stored joystick is not attached now) leaves no row selected, so that
    // confirming keeps the stored name.
    joysticks.SetCurSel(-1);
    if (settings.nojoystick != 0)
        joysticks.SetCurSel(0);
    else
        joysticks.SelectString(0, settings.usejoystick);

    LoadControls(*this, kSwitches, settings);
    DisableMissingOptions(*this, settings,
                          {{kRenderModeList, Option::Render},
                           {kCoopSound, Option::CoopSound},
                           {kNoCd, Option::NoCd},
                           {kJoystickList, Option::UseJoystick}});
}

void CAdvancedSetupDlg::Store(Settings& settings) {
    SaveControls(*this, kSwitches, settings);
    // Row 0 gives 1; row 2, or no selected row, gives 0, so a stored joystick that is unplugged
    // does not become disabled.
    settings.nojoystick = GetComboRow(*this, kJoystickList) == 0 ? 1 : 0;
    GetComboItem(*this, kJoystickList, settings.usejoystick);
    const int mode = GetComboRow(*this, kRenderModeList);
    // A negative row means no selection, and the earlier mode is kept.
    if (mode >= 0)
        settings.displaymode = mode;
}

void CAdvancedSetupDlg::OnOK() {
    // Starting from the current values preserves the fields that have no control here.
    Settings settings = m_settings;
    Store(settings);
    m_settings = settings;
    EndDialog(platform::ui::kIdOk);
}
