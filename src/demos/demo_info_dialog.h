// The demo info dialog: edits the extra information of an existing demo and writes it back only
// when the user changed something.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

class CDemoInfoDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplate = 118;

    explicit CDemoInfoDlg(platform::ui::Form* owner);

    std::string m_demoPath; // the demo to edit

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
