#include "dialogs/game_setup_dialog.h"

#include "dialogs/browse_for_file.h"
#include "dialogs/weapon_order_dialog.h"
#include "launch/game_slots.h"
#include "settings/control_helpers.h"
#include "settings/settings.h"

#include <optional>
#include <string>

namespace {

constexpr int kTemplate = 105;
constexpr int kProgramEdit = 1003;
constexpr int kBrowseProgram = 1013;
constexpr int kFirstRadio = 1005;      // slot i: radio 1005 + i,
constexpr int kFirstPathEdit = 1009;   // path edit 1009 + i,
constexpr int kFirstBrowseSlot = 1014; // browse button 1014 + i
constexpr int kWeaponOrderButton = 1054;
constexpr int kConfigCombo = 1053;
constexpr int kConfigLimit = 8;
constexpr int kSlots = static_cast<int>(kGameSlots);

// Read sizes: a setting takes at most 258 characters, a browse starts from at most 260.
constexpr int kSettingRead = 259;
constexpr int kBrowseRead = 261;

} // namespace

CGameSetupDlg::CGameSetupDlg(Form* owner) : Dialog(kTemplate, owner) {
    OnClicked(kBrowseProgram, [this] { OnBrowse(kBrowseProgram); });
    for (int i = 0; i < kSlots; ++i)
        OnClicked(kFirstBrowseSlot + i, [this, i] { OnBrowse(kFirstBrowseSlot + i); });
    OnClicked(kWeaponOrderButton, [this] { OnWeaponOrder(); });
}

void CGameSetupDlg::OnInitDialog() {
    SetText(*this, kProgramEdit, cfg_programpath, 0);
    const auto slotPaths = GameSlotPaths();
    for (int i = 0; i < kSlots; ++i)
        SetText(*this, kFirstPathEdit + i, *slotPaths[i], 0);
    // A selection outside 0-3 (hand-edited settings) checks no slot.
    for (int i = 0; i < kSlots; ++i)
        SetCheck(*this, kFirstRadio + i, i == cfg_gamedir);
    LoadComboBox(*this, kConfigCombo, cfg_cmbconfigs, cfg_configfile, kConfigLimit);
}

void CGameSetupDlg::OnOK() {
    GetText(*this, kProgramEdit, cfg_programpath, kSettingRead);
    const auto slotPaths = GameSlotPaths();
    for (int i = 0; i < kSlots; ++i)
        GetText(*this, kFirstPathEdit + i, *slotPaths[i], kSettingRead);
    for (int i = 0; i < kSlots; ++i) {
        if (GetCheck(*this, kFirstRadio + i) != 0) {
            cfg_gamedir = i;
            break;
        }
    }
    SaveComboBox(*this, kConfigCombo, cfg_cmbconfigs, cfg_configfile, kConfigLimit);
    EndDialog(platform::ui::kIdOk);
}

void CGameSetupDlg::OnBrowse(int buttonId) {
    const bool program = buttonId == kBrowseProgram;
    const int target = program ? kProgramEdit : buttonId - (kFirstBrowseSlot - kFirstPathEdit);
    std::string path;
    GetText(*this, target, path, kBrowseRead);
    const std::optional<std::string> chosen =
        BrowseForFile(this, path, program ? kProgramFilter : kWadFilter, program);
    if (chosen)
        SetText(*this, target, *chosen, 0);
}

void CGameSetupDlg::OnWeaponOrder() {
    CWeaponOrderDlg(this).DoModal(); // it stores its own settings when confirmed
}
