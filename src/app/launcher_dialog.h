// The main dialog: title picture, status text and one button per activity.
#pragma once

#include "app/setup_chooser.h"
#include "dialogs/multiplayer_sheet.h"
#include "help/help_sheet.h"
#include "platform/ui/dialog.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"
#include "settings/setups.h"

#include <string>

// Loads `settings` from set-up `m_setup` of `folder` as it opens and saves them there as it
// closes, or before another set-up is chosen; every dialog it opens works on them.
// `shellService`: shortcuts can be made.
class CLauncherDlg : public platform::ui::Dialog {
  public:
    CLauncherDlg(SettingsFolder folder, Settings& settings, bool shellService);

    std::string m_setup = kDefaultSetup;
    // Starts the plain launch as soon as the window shows, and quits when the game has ended.
    bool m_playAtOnce = false;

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
    SetupChooser m_setups;
    bool m_quitting = false;
};

// The status text for `settings`.
std::string StatusText(const Settings& settings);
// The title picture for a value of the run counter, and the counter's next value.
int TitlePicture(int counter);
int NextTitleCounter(int counter);
