/*
 * Edits the automatic weapon change: one check box and nine sliders, whose values are kept in the
 * settings as a string with a digit per weapon. Opening and each click on the check box go through
 * ShowWeaponOrder, while OK collects the controls into a copy and then writes it back. A weapon's
 * position in the string is also its slider's offset from the first slider id.
 */
#include "dialogs/weapon_order_dialog.h"

#include "controls/control_bindings.h"
#include "controls/control_helpers.h"
#include "dialogs/weapon_order_controls.h"
#include "platform/translations.h"
#include "platform/ui/slider.h"
#include "settings/settings.h"
#include "util/translatable.h"

#include <string>
#include <utility>
#include <vector>

using platform::ui::Slider;

namespace {

using namespace weapon_order;
constexpr int kWeapons = 9;
constexpr const char* kAllZero = "000000000";

constexpr ControlBinding kBindings[] = {
    BindCheck(kOriginalCheck, &Settings::originalwpn,
              ZVL_TRANSLATABLE("ToolTips",
                               "Set it on to use the original game's automatic weapon change.")),
};

} // namespace

CWeaponOrderDlg::CWeaponOrderDlg(Settings& settings, Form* owner)
    : Dialog(kTemplate, owner), m_settings(settings) {
    std::vector<std::pair<int, std::string>> tips;
    for (int i = 0; i < kWeapons; ++i)
        tips.emplace_back(
            kFirstSlider + i,
            platform::Translate("WeaponOrderDialog",
                                "Set the priority value of this weapon, from 0 to 9."));
    SetToolTips(std::move(tips));
    // Unticking shows the stored order again; slider moves not yet confirmed with OK are not
    // brought back.
    OnClicked(kOriginalCheck,
              [this] { ShowWeaponOrder(GetCheck(*this, kOriginalCheck), m_settings.weaponorder); });
}

void CWeaponOrderDlg::OnInitDialog() {
    Load(m_settings);
}

void CWeaponOrderDlg::Load(const Settings& settings) {
    LoadControls(*this, kBindings, settings);
    ShowWeaponOrder(settings.originalwpn, settings.weaponorder); // sets each slider's range too
}

void CWeaponOrderDlg::ShowWeaponOrder(int flag, const std::string& stored) {
    const std::string order = flag != 0 ? kAllZero : stored;
    for (int i = 0; i < kWeapons; ++i) {
        Slider slider(Item(kFirstSlider + i));
        // The range comes first so that SetPos can clamp to it.
        slider.SetRange(0, 9);
        // A hand-edited order may be short: the weapons past its end show 0. Other bytes than
        // digits land on the nearer end of the range.
        const size_t position = static_cast<size_t>(i);
        // With "907" the first three sliders show 9, 0 and 7 and the other six 0. The cast keeps
        // bytes above 127 positive: 200 gives 152, hence 9, where a signed char would go negative
        // and give 0.
        slider.SetPos(position < order.size() ? static_cast<unsigned char>(order[position]) - '0'
                                              : 0);
    }
}

void CWeaponOrderDlg::Store(Settings& settings) {
    SaveControls(*this, kBindings, settings);
    // The original weapon change keeps the stored order for when it is switched off again.
    if (settings.originalwpn == 0) {
        // Positions 0 to 9 become one digit each, so the new order has exactly nine characters
        // even when the old one was short.
        std::string order;
        for (int i = 0; i < kWeapons; ++i)
            order += static_cast<char>('0' + Slider(Item(kFirstSlider + i)).Pos());
        settings.weaponorder = order;
    }
}

void CWeaponOrderDlg::OnOK() {
    Settings settings = m_settings;
    Store(settings);
    m_settings = settings;
    EndDialog(platform::ui::kIdOk);
}
