#include "dialogs/advanced_setup_dialog.h"

#include "dialogs/advanced_setup_controls.h"
#include "launch/joystick_service.h"
#include "platform/ui/combo_box.h"
#include "settings/control_bindings.h"
#include "settings/control_helpers.h"
#include "settings/render_modes.h"
#include "settings/settings.h"
#include "util/messages.h"

using platform::ui::ComboBox;

namespace {

using namespace advanced_setup;

constexpr ControlBinding kSwitches[] = {
    BindCheck(kNoMouse, &Settings::nomouse), BindCheck(kCoopSound, &Settings::coopsound),
    BindCheck(kNoSound, &Settings::nosound), BindCheck(kNoMusic, &Settings::nomusic),
    BindCheck(kNoCd, &Settings::nocd),
};

// Appends the product name of each attached joystick, in the service's order; reports when the
// joystick service cannot start.
void FillJoystickList(ComboBox combo) {
    if (!InitDirectInput()) {
        ErrorBox("Direct input initialisation fail\njoystick can't be detected\n");
        return;
    }
    for (const std::string& name : AttachedJoysticks())
        combo.AddString(name);
}

} // namespace

CAdvancedSetupDlg::CAdvancedSetupDlg(Form* owner) : Dialog(kTemplate, owner) {
    SetToolTips({
        {kCoopSound,
         "Allow other programs (like MP3 players) to play while Zarn Velmire is running."},
        {kJoystickList, "Select a joystick to use in Zarn Velmire"},
    });
}

void CAdvancedSetupDlg::OnInitDialog() {
    ComboBox modes(Item(kRenderModeList));
    for (size_t i = 0; i < kRenderModes.size(); ++i)
        modes.AddString(kRenderModes[i].name + std::string(i == 0 ? " (default)" : ""));
    // A hand-edited mode outside the list shows, and is stored as, the first one.
    SetComboRow(*this, kRenderModeList,
                IsRenderMode(TheSettings().displaymode) ? TheSettings().displaymode : 0);

    ComboBox joysticks(Item(kJoystickList));
    joysticks.AddString("Disable");
    FillJoystickList(joysticks);
    // No match (the stored joystick is not attached now) leaves no row selected, so that
    // confirming keeps the stored name.
    joysticks.SetCurSel(-1);
    if (TheSettings().nojoystick != 0)
        joysticks.SetCurSel(0);
    else
        joysticks.SelectString(0, TheSettings().usejoystick);

    LoadControls(*this, kSwitches, TheSettings());
}

void CAdvancedSetupDlg::OnOK() {
    SaveControls(*this, kSwitches, TheSettings());
    TheSettings().nojoystick = GetComboRow(*this, kJoystickList) == 0 ? 1 : 0;
    GetComboItem(*this, kJoystickList, TheSettings().usejoystick);
    const int mode = GetComboRow(*this, kRenderModeList);
    if (mode >= 0)
        TheSettings().displaymode = mode;
    EndDialog(platform::ui::kIdOk);
}
