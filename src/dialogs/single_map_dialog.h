// The single map dialog: skill, start map, game switches, add-on files and extra commands.
#pragma once

#include "platform/ui/dialog.h"

class CSingleMapDlg : public platform::ui::Dialog {
  public:
    explicit CSingleMapDlg(Form* owner);

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
