// The game setup dialog: the engine program, the four game slots and the selected one, and the
// engine's configuration file. It also opens the weapon order dialog.
#pragma once

#include "platform/ui/dialog.h"
#include "settings/settings.h"

// Shows `settings` and stores into them on OK only; the weapon order dialog it opens stores its
// own settings into them when that is confirmed, whatever this dialog's end.
class CGameSetupDlg : public platform::ui::Dialog {
  public:
    explicit CGameSetupDlg(Settings& settings, platform::ui::Form* owner = nullptr);

    // Fill the empty slots with the game data installed on the machine as the dialog opens
    // (the first run); the user still confirms them with OK.
    bool m_findOnOpen = false;

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // Shows `settings` in the controls; stores the controls into `settings`.
    void Load(const Settings& settings);
    void Store(Settings& settings);

    void OnBrowse(int buttonId);
    void OnWeaponOrder();
    // Puts installed IWADs into the empty slot fields, changing none that is set; `report`
    // tells the user when nothing could be filled.
    void FindIwads(bool report);
    void ShowProgram(const std::string& program);

    Settings& m_settings;
    EngineList m_engines; // the player's engines, stored on OK
};
