// The game setup dialog: the engine program, the four game slots and the selected one, and the
// engine's configuration file. It also opens the weapon order dialog.
#pragma once

#include "platform/ui/dialog.h"

class CGameSetupDlg : public platform::ui::Dialog {
  public:
    explicit CGameSetupDlg(platform::ui::Form* owner = nullptr);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    void OnBrowse(int buttonId);
    void OnWeaponOrder();
};
