// The main dialog: title picture, status text and one button per activity.
#pragma once

#include "dialogs/multiplayer_sheet.h"
#include "help/help_sheet.h"
#include "platform/ui/dialog.h"

#include <string>

class CLauncherDlg : public platform::ui::Dialog {
  public:
    CLauncherDlg();

    // Rebuilds the status text from the settings.
    void UpdateStatusText();

  protected:
    void OnInitDialog() override;
    void OnCancel() override;

  private:
    CMultiplayerSheet m_multiplayerSheet;
    CHelpSheet m_helpSheet;
};

// The status text for the current settings.
std::string StatusText();
// The title picture for a value of the run counter, and the counter's next value.
int TitlePicture(int counter);
int NextTitleCounter(int counter);
