// The single map dialog: skill, start map, game switches, add-on files and extra commands.
#pragma once

#include "platform/ui/dialog.h"

class CSingleMapDlg : public platform::ui::Dialog {
  public:
    explicit CSingleMapDlg(Form* owner);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // The extra commands' box and its help button follow their check box; so do the add-on
    // files' box and its browse button.
    void EnableCommandLine(int on);
    void EnableAddFiles(int on);
};
