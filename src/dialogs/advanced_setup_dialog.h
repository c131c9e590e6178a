// The advanced setup dialog: render mode, mouse and sound switches, and the joystick to use.
#pragma once

#include "platform/ui/dialog.h"
#include "settings/settings.h"

// Shows `settings` and stores into them on OK only.
class CAdvancedSetupDlg : public platform::ui::Dialog {
  public:
    explicit CAdvancedSetupDlg(Settings& settings, platform::ui::Form* owner = nullptr);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // Shows `settings` in the controls; stores the controls into `settings`.
    void Load(const Settings& settings);
    void Store(Settings& settings);

    Settings& m_settings;
};
