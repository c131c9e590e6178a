// The single map dialog: skill, start map, game switches, add-on files and extra commands.
#pragma once

#include "launch/launch_plan.h"
#include "platform/ui/dialog.h"
#include "settings/settings.h"

#include <optional>
#include <string>

// Shows `settings` and stores into them on OK only.
class CSingleMapDlg : public platform::ui::Dialog {
  public:
    CSingleMapDlg(Settings& settings, Form* owner);

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // The extra commands' box and its help button follow their check box; so do the add-on
    // files' box and its browse button.
    void EnableCommandLine(int on);
    void EnableAddFiles(int on);

    // Shows `settings` in the controls; stores the controls into `settings` as OK does.
    void Load(const Settings& settings);
    void Store(Settings& settings);
    // The add-on text the launch would use: the box's text when its check box is ticked.
    std::string AddFilesInUse();
    // After each change: the map list follows the add-on files, the response file all options.
    void ShowChanges();
    void UpdateResponseFile();

    LaunchFacts m_launchFacts; // what the preview plans with, found as the dialog opens

    std::string m_mapAddFiles; // the add-on text the map list was made for

    Settings& m_settings;
};
