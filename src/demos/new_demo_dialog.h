// The new demo dialog: after a recording launch, names the engine's recording, stores its extra
// information in it, and renames it.
#pragma once

#include "demos/new_demo_controls.h"
#include "platform/ui/dialog.h"

#include <string>

class CNewDemoDlg : public platform::ui::Dialog {
  public:
    static constexpr int kTemplate = new_demo::kTemplate;

    explicit CNewDemoDlg(platform::ui::Form* owner);

    std::string m_demoPath; // the recording: the game directory and "tempdemo.lmp"
    std::string m_exe;      // file name of the engine that was run
    std::string m_iwad;     // file name of the IWAD that was used
    std::string m_pwads;    // the add-on files of the launch, or empty

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
