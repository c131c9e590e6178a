// The help sheet: the readme, the shortcut buttons and the console commands.
#pragma once

#include "help/console_commands_dialog.h"
#include "help/readme_page_controls.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"
#include "settings/settings_folder.h"

class CReadmePage : public platform::ui::PropertyPage {
  public:
    CReadmePage() : PropertyPage(readme_page::kTemplate) {}

  protected:
    void OnInitDialog() override;
};

// The shortcuts it makes start the launcher with the settings in `settings`.
class CMiscOptionsPage : public platform::ui::PropertyPage {
  public:
    explicit CMiscOptionsPage(SettingsFolder settings);

  private:
    SettingsFolder m_settings;
};

class CHelpSheet : public platform::ui::PropertySheet {
  public:
    // `settings`: where the running launcher keeps its settings.
    explicit CHelpSheet(const SettingsFolder& settings);

  private:
    CReadmePage m_readmePage;
    CMiscOptionsPage m_miscOptionsPage;
    CConsoleCommandsPage m_consoleCommandsPage;
};
