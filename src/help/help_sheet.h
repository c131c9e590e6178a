// The help sheet: the readme, the shortcut buttons and the console commands.
#pragma once

#include "help/console_commands_dialog.h"
#include "help/readme_page_controls.h"
#include "help/shortcuts.h"
#include "platform/ui/property_page.h"
#include "platform/ui/property_sheet.h"

class CReadmePage : public platform::ui::PropertyPage {
  public:
    CReadmePage() : PropertyPage(readme_page::kTemplate) {}

  protected:
    void OnInitDialog() override;
};

// The shortcut buttons, for the launcher `context` tells of.
class CMiscOptionsPage : public platform::ui::PropertyPage {
  public:
    explicit CMiscOptionsPage(ShortcutContext context);
    void SetSetup(const std::string& setup) { m_context.setup = setup; }

  private:
    ShortcutContext m_context;
};

// A shortcut button pressed: asks, and when the user says yes adds the shortcut and shows what
// that told.
void AskToAddShortcut(ShortcutPlace place, const ShortcutContext& context);

class CHelpSheet : public platform::ui::PropertySheet {
  public:
    explicit CHelpSheet(const ShortcutContext& context);
    // The set-up in use, which the shortcuts start.
    void SetSetup(const std::string& setup) { m_miscOptionsPage.SetSetup(setup); }

  private:
    CReadmePage m_readmePage;
    CMiscOptionsPage m_miscOptionsPage;
    CConsoleCommandsPage m_consoleCommandsPage;
};
