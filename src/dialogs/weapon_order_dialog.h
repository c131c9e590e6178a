// The weapon order dialog: the game's original weapon change, or a priority 0-9 per weapon.
#pragma once

#include "platform/ui/dialog.h"
#include "settings/settings.h"

#include <string>

// Shows `settings` and stores into them on OK only.
class CWeaponOrderDlg : public platform::ui::Dialog {
  public:
    explicit CWeaponOrderDlg(Settings& settings, platform::ui::Form* owner = nullptr);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // Shows `settings` in the controls; stores the controls into `settings`.
    void Load(const Settings& settings);
    void Store(Settings& settings);
    // The sliders show all zeros when `flag` is non-zero, else the `stored` order.
    void ShowWeaponOrder(int flag, const std::string& stored);

    Settings& m_settings;
};
