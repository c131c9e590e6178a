// The game setup dialog: the engine program, the four game slots and the selected one, and the
// engine's configuration file. It also opens the weapon order dialog.
#pragma once

#include "platform/ui/dialog.h"

class CGameSetupDlg : public platform::ui::Dialog {
  public:
    explicit CGameSetupDlg(platform::ui::Form* owner = nullptr);

    // Fill the empty slots with the game data installed on the machine as the dialog opens
    // (the first run); the user still confirms them with OK.
    bool m_findOnOpen = false;

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    void OnBrowse(int buttonId);
    void OnWeaponOrder();
    // Puts installed IWADs into the empty slot fields, changing none that is set; `report`
    // tells the user when nothing could be filled.
    void FindIwads(bool report);
};
