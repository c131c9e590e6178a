// The weapon order dialog: the game's original weapon change, or a priority 0-9 per weapon.
#pragma once

#include "platform/ui/dialog.h"
#include "settings/settings.h"

// Shows `settings` and stores into them on OK only.
class CWeaponOrderDlg : public platform::ui::Dialog {
  public:
    explicit CWeaponOrderDlg(Settings& settings, platform::ui::Form* owner = nullptr);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // The sliders show all zeros when `flag` is non-zero, else the stored order.
    void ShowWeaponOrder(int flag);

    Settings& m_settings;
};
