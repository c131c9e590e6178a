// The weapon order dialog: the game's original weapon change, or a priority 0-9 per weapon.
#pragma once

#include "platform/ui/dialog.h"

class CWeaponOrderDlg : public platform::ui::Dialog {
  public:
    explicit CWeaponOrderDlg(platform::ui::Form* owner = nullptr);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // The sliders show all zeros when `flag` is non-zero, else the stored order.
    void ShowWeaponOrder(int flag);
};
