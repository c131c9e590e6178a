// The main dialog: title picture, status text and one button per activity.
#pragma once

#include "dialogs/multiplayer_sheet.h"
#include "help/help_sheet.h"
#include "platform/ui/dialog.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"

#include <string>

// Loads `settings` from `folder` as it opens and saves them there as it closes; every dialog it
// opens works on them. `shellService`: shortcuts can be made.
class CLauncherDlg : public platform::ui::Dialog {
  public:
    CLauncherDlg(SettingsFolder folder, Settings& settings, bool shellService);

    // Rebuilds the status text from the settings.
    void UpdateStatusText();

  protected:
    void OnInitDialog() override;
    void OnCancel() override;

  private:
    SettingsFolder m_folder;
    Settings& m_settings;
    CMultiplayerSheet m_multiplayerSheet;
    CHelpSheet m_helpSheet;
};

// The status text for `settings`.
std::string StatusText(const Settings& settings);
// The title picture for a value of the run counter, and the counter's next value.
int TitlePicture(int counter);
int NextTitleCounter(int counter);
