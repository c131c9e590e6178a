// The advanced setup dialog: render mode, mouse and sound switches, and the joystick to use.
#pragma once

#include "platform/ui/dialog.h"

class CAdvancedSetupDlg : public platform::ui::Dialog {
  public:
    explicit CAdvancedSetupDlg(platform::ui::Form* owner = nullptr);

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
