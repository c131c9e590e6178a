// The main window's set-up drop-down with its Save as..., Rename... and Delete buttons. The
// set-up in use is saved before another is loaded; the window is told after each change.
#pragma once

#include "platform/ui/dialog.h"
#include "settings/settings.h"
#include "settings/settings_folder.h"

#include <functional>
#include <string>

class SetupChooser {
  public:
    // `setup` names the set-up whose settings `settings` are; both follow the user's choices.
    // `loaded` runs after other settings have been loaded.
    SetupChooser(platform::ui::Dialog& window, const SettingsFolder& folder, std::string& setup,
                 Settings& settings, std::function<void()> loaded);

    // Fills the drop-down, the set-up in use selected; for the window's initialisation.
    void Fill();
    // Saves the set-up in use and loads `name`; false, nothing changed, when the save fails.
    bool SwitchTo(const std::string& name);
    void SaveAs();
    void Rename();
    void Delete();

  private:
    // Loads `name`'s settings, without saving the set-up in use, and remembers it.
    void Load(const std::string& name);
    // A new name asked for; empty when the user cancels.
    std::string AskName(const std::string& caption, const std::string& proposed);

    platform::ui::Dialog& m_window;
    const SettingsFolder& m_folder;
    std::string& m_setup;
    Settings& m_settings;
    std::function<void()> m_loaded;
};
