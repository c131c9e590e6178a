// The multiplayer sheet: join a game (client page) or host one (server page). The page active
// at OK decides which; the protocol, record-demo and split-screen options are shared by both.
#pragma once

#include "dialogs/client_page.h"
#include "dialogs/server_page.h"
#include "platform/ui/property_sheet.h"
#include "settings/settings.h"

class CMultiplayerSheet : public platform::ui::PropertySheet {
  public:
    CMultiplayerSheet();

    // Shows the sheet over `owner`, its pages working on a copy of `settings`. OK stores the
    // copy; Cancel keeps of it what a change of page stored: the page last shown and the
    // options both pages share.
    int DoModal(Settings& settings, platform::ui::Form* owner = nullptr);

  private:
    Settings m_settings; // the copy the pages work on while the sheet is shown
    CClientPage m_clientPage;
    CServerPage m_serverPage;
};
