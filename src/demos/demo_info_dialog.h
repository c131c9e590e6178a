// The demo info dialog: edits the extra information of an existing demo and writes it back only
// when the user changed something; the fields the user did not change are written back as read.
#pragma once

#include "demos/demo_info_controls.h"
#include "launch/lmp_info.h"
#include "platform/ui/dialog.h"

#include <array>
#include <string>

class CDemoInfoDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplate = demo_info::kTemplate;
    static constexpr size_t kFieldCount = 4; // Exe, IWAD, PWADs, Comments

    explicit CDemoInfoDlg(platform::ui::Form* owner);

    std::string m_demoPath; // the demo to edit

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    LmpInfo read_;                               // the chunks as the file holds them
    std::array<std::string, kFieldCount> shown_; // the fields' texts as they were shown
};
